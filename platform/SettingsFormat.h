#pragma once
// The text form of the per-user settings file, without any file access:
//
//   # comment lines and empty lines are ignored
//   [Global]                      a key, by its path below the program's root ("[]" the root)
//   ComPort=int:3                 a signed 32-bit integer in decimal
//   Current Directory=str:/home   a string
//   Blob=bin:0A1B                 raw bytes in hexadecimal
//   #end                          the last line: a file cut short has none
//
// In key paths, names and strings the bytes below 0x20, 0x7F and the characters % = [ ] # are
// written as %HH; every other byte stands for itself. A text that breaks any of these rules is
// refused as a whole, so that a damaged file never yields a wrong value, only missing ones.
#include <optional>
#include <string>
#include <string_view>

#include "platform/SettingsTree.h"

std::string FormatSettings(const SettingsTree& tree);

// The settings, or nothing when the text is damaged or cut short.
std::optional<SettingsTree> ParseSettings(std::string_view text);
