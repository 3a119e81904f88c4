#pragma once
// Clone files for the tool's tests: a model type's factory image saved as a clone file, and the
// bytes a write of such a file leaves in a radio.
#include <functional>
#include <string>
#include <vector>

#include "model/cmcEeprom.h"
#include "support/PtyRadioLink.h"

// Saves the radio region of the model type's factory image, changed by `change` when given, as
// a clone file at `path`.
void SaveFactoryFile(const std::string& path, int modelType, const std::function<void(cmcEeprom&)>& change = {});

// Expects the radio behind `link` to hold exactly what a write of the clone file at `path` sends,
// and `untouched` just before and just after the written range.
void ExpectRadioHoldsWrite(PtyRadioLink& link, const std::string& path, uint8_t untouched);
