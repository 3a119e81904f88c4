#pragma once
// Clone files for the tool's tests: a model type's factory image saved as a clone file, and the
// bytes a write of such a file leaves in a radio.
#include <functional>
#include <string>
#include <vector>

#include "core/CloneCommands.h"
#include "model/cmcEeprom.h"

// Saves the radio region of the model type's factory image, changed by `change` when given, as
// a clone file at `path`.
void SaveFactoryFile(const std::string& path, int modelType, const std::function<void(cmcEeprom&)>& change = {});

// The image a write of the clone file at `path` sends to a radio reporting `info`, and the range
// it covers; false when the file does not open or cannot be sent.
bool ExpectedWrite(const std::string& path, const std::vector<uint8_t>& info, cmcEeprom& image, AddressRange& range);
