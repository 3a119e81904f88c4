#pragma once
// A file read whole, as the counterpart of ReplaceFile.
#include <optional>
#include <string>

// The file's bytes; nothing when it cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::string& path);
