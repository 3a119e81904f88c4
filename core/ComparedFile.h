#pragma once
// A clone file or a radio's memory set beside the document, for comparing: loaded, checked,
// unpacked and normalized as Open or Clone Read does, into images of its own, with the defaults
// of the model type it names.
#include <string>

#include "core/DocumentImages.h"
#include "core/FlowResult.h"

// A failure has been shown (ShowResult) and is the clone file code; `file` is then unusable.
FlowResult OpenComparedFile(DocumentImages& file, const std::string& path, const std::string& programDir,
                            int startModelType);

// The radio region of `radio` as a Clone Read makes it the document (TakeRadioRegion), read
// against the defaults of the model type the image names.
void TakeComparedRegion(DocumentImages& images, const cmcEeprom& radio, const std::string& programDir);
