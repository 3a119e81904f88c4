#pragma once
// A clone file opened beside the document, for comparing: loaded, checked, unpacked and
// normalized as Open does, into images of its own, with the defaults of the model type the file
// names.
#include <string>

#include "core/DocumentImages.h"
#include "core/FlowResult.h"

// A failure has been shown (ShowResult) and is the clone file code; `file` is then unusable.
FlowResult OpenComparedFile(DocumentImages& file, const std::string& path, const std::string& programDir,
                            int startModelType);
