#pragma once
// The clone file a radio of a fleet read goes to: named by the radio's model and serial number
// in the folder given, with a number added when that name is taken, so that no file is ever
// overwritten, not even one that appears while the radios are read.
#include <optional>
#include <string>

// "<model>_<serial>.icf", then "<model>_<serial>-2.icf" and on: characters that do not belong in
// a file name become "_", a blank model "radio", a blank serial number "unknown".
std::string ReadFileName(const std::string& model, const std::string& serial, int copy);

// Makes the first free name an empty file of its own and returns its path, to be replaced by the
// clone file; nothing when no file can be made in the folder.
std::optional<std::string> ReserveReadFile(const std::string& folder, const std::string& model,
                                           const std::string& serial);
