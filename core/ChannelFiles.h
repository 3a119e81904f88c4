#pragma once
// Channel tables as files, written the same way by the program and the command-line tool (both
// read them with ReadFileBytes of platform/WholeFile.h).
#include <string>

class cmcEeprom;

// The image's channel table (ChannelCsv) replaces the file at `path`; false when it could not be
// written, the old file then unchanged.
bool WriteChannelFile(const cmcEeprom& image, int modelType, char delimiter, const std::string& path);
