/*
 * Compares texts byte by byte after mapping only A–Z to a–z. Equality and ordering therefore
 * agree: maps ordered by LessNoCase treat two names as one exactly when SameTextNoCase holds.
 */
#include "platform/TextNoCase.h"

#include <algorithm>

namespace {

unsigned char Fold(char c)
{
    auto u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') ? static_cast<unsigned char>(u + ('a' - 'A')) : u;
}

} // namespace

bool SameTextNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Fold(x) == Fold(y); });
}

bool LessNoCase(std::string_view a, std::string_view b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return Fold(x) < Fold(y); });
}
