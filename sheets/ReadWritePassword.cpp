/*
 * Checks a password entry against its confirmation, its length limit and the range of storable
 * characters.
 */
#include "sheets/ReadWritePassword.h"

#include <algorithm>

namespace {

bool Storable(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte <= 0x7E;
}

} // namespace

bool AcceptsReadWritePassword(const std::string& entry, const std::string& confirmation)
{
    if (entry != confirmation)
        return false;
    // Two empty entries mean no password, so they pass before the length and character checks.
    if (entry.empty())
        return true;
    // find_first_not_of(' ') finds nothing in an all-space text such as "   ", so that text is
    // refused.
    return entry.size() <= ReadWritePasswordLength && std::all_of(entry.begin(), entry.end(), Storable) &&
           entry.find_first_not_of(' ') != std::string::npos;
}
