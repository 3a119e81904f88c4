/*
 * Builds the messages for a verify that failed or could not reach every written byte.
 */
#include "cli/VerifyTexts.h"

#include <cstdio>

std::string MismatchText(size_t differences)
{
    return "Verify failed: " + std::to_string(differences) + " written bytes differ in the radio.";
}

std::string UnverifiedText(const AddressRange& range)
{
    char text[160];
    // Addresses print as at least four hexadecimal digits, so a range from 1A00 to 1FFF reads
    // "1A00 ... 1FFF".
    std::snprintf(text, sizeof text,
                  "Not verified: %04X ... %04X were written, but the radio reports its memory to end before "
                  "them, so they could not be read back.",
                  range.first, range.last);
    return text;
}
