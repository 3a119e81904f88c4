/*
 * Assigns accelerators to one menu level in two passes. The first pass reserves each letter
 * already marked with "&". The second pass lets each unmarked caption, in order, take its first
 * free letter or digit, which is then reserved too. Letters are compared case-folded in a
 * 256-entry bit set, one bit per byte value.
 */
#include "sheets/MenuAccelerators.h"

#include <bitset>
#include <cctype>
#include <optional>

namespace {

constexpr char Marker = '&';
const char* const Separator = "-";

using Taken = std::bitset<256>;

// Testing c > 0 excludes NUL and, where char is signed, every byte above 127, before isalnum sees
// the character.
bool IsLetterOrDigit(char c) { return c > 0 && std::isalnum(static_cast<unsigned char>(c)); }

unsigned char Folded(char c) { return static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c))); }

// Position of the marked letter, skipping "&&".
std::optional<std::size_t> MarkedLetter(const std::string& caption)
{
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != Marker)
            continue;
        if (caption[i + 1] != Marker)
            return i + 1;
        // Skips the second "&" of "&&", so "A&&B" has no marked letter.
        ++i;
    }
    return std::nullopt;
}

std::string Assign(const std::string& caption, Taken& taken)
{
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == Marker) {
            // Only captions without a marked letter get here, so an "&" begins "&&" or ends the
            // caption.
            ++i; // "&&"
            continue;
        }
        if (IsLetterOrDigit(caption[i]) && !taken[Folded(caption[i])]) {
            taken.set(Folded(caption[i]));
            // For example, "Open" with "o" already taken becomes "O&pen".
            return caption.substr(0, i) + Marker + caption.substr(i);
        }
    }
    return caption;
}

} // namespace

std::vector<std::string> WithAccelerators(const std::vector<std::string>& captions)
{
    Taken taken;
    for (const std::string& caption : captions)
        if (const auto letter = MarkedLetter(caption))
            taken.set(Folded(caption[*letter]));
    std::vector<std::string> result;
    result.reserve(captions.size());
    for (const std::string& caption : captions) {
        const bool keep = caption == Separator || MarkedLetter(caption).has_value();
        result.push_back(keep ? caption : Assign(caption, taken));
    }
    return result;
}
