#pragma once
// Channel tables as files, written and read the same way by the program and the command-line
// tool.
#include <optional>
#include <string>

class cmcEeprom;

// The image's channel table (ChannelCsv) replaces the file at `path`; false when it could not be
// written, the old file then unchanged.
bool WriteChannelFile(const cmcEeprom& image, int modelType, char delimiter, const std::string& path);

// The file's bytes; nothing when it cannot be read.
std::optional<std::string> ReadChannelFile(const std::string& path);
