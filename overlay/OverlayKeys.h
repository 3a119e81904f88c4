#pragma once
// The keys of an overlay file, read straight through without a store: a store stops the program
// on a missing key, so a file that has not been vetted yet is read this way first.
#include <optional>
#include <string>
#include <vector>

// Every key of the file in order, up to and including "End_Of_Ovl"; nothing when the file
// cannot be read.
std::optional<std::vector<std::string>> ReadOverlayKeys(const std::string& path);

// The first key of `wanted` that `keys` lacks; nothing when every one is there.
std::optional<std::string> FirstMissingKey(const std::vector<std::string>& wanted,
                                           const std::vector<std::string>& keys);
