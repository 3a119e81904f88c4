#pragma once
// What the read/write password dialog accepts: both entries empty (no password), or the same
// text of at most 16 characters that is not only spaces. Every character must be one the image
// can hold (0x20 ... 0x7E): any other would be stored as a NUL and cut the password short,
// leaving the radio locked by a password the user never typed.
#include <string>

constexpr std::size_t ReadWritePasswordLength = 16;

bool AcceptsReadWritePassword(const std::string& entry, const std::string& confirmation);
