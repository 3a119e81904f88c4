#pragma once
// The radio's serial number as the user copies it: the first twelve hexadecimal digits of the
// number the radio reports are three fields (4, 2 and 6 digits) written again in decimal.
#include <optional>
#include <string>

// The decimal text, or nothing when the first twelve characters are not all hexadecimal digits.
std::optional<std::string> SerialForClipboard(const std::string& serial);
