/*
 * Turns the display part of a cell text into the text shown. Trimmed first strips blank and
 * control bytes from both ends. DisplayTextOf then walks the rest once, copying ordinary
 * characters and translating each backslash escape. A counter reference inside "\(...)" has its
 * blanks removed and goes to CounterValueText, which reads the counter through CounterAt and adds
 * an optional "+" offset.
 */
#include "cells/CellDisplayText.h"

#include "cells/CellTextScan.h"

namespace {

bool IsBlankOrControl(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    // Bytes up to and including space, and DEL, count as blank. The unsigned cast keeps bytes
    // above 0x7F from comparing as negative and being stripped.
    return byte <= 0x20 || byte == 0x7F;
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlankOrControl(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlankOrControl(text.back()))
        text.remove_suffix(1);
    return text;
}

// "@chN" optionally followed by "+" and a number, blanks anywhere; at most six characters of
// the value are written.
std::string CounterValueText(std::string_view reference, CellCounters* counters)
{
    std::string packed;
    for (char c : reference)
        if (!IsBlank(c))
            packed += c;
    std::string_view rest = packed;
    const std::int64_t counter = CounterAt(rest, counters);
    // The offset is read only when `rest` then starts with "+"; otherwise it is 0.
    const std::int64_t offset = rest.substr(0, 1) == "+" ? ParseDecimal(rest.substr(1)) : 0;
    // The sum is cut to its first six characters: 1234567 shows as "123456", and -12345 keeps its
    // sign as "-12345".
    return std::to_string(counter + offset).substr(0, 6);
}

} // namespace

std::string DisplayTextOf(std::string_view text, CellCounters* counters)
{
    text = Trimmed(text);
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash that is the last character has nothing to escape and is copied as it is.
        if (text[i] != '\\' || i + 1 == text.size()) {
            result += text[i];
            continue;
        }
        // The pre-increment consumes the escaped character, so the loop's own ++i resumes after
        // it.
        const char escaped = text[++i];
        if (escaped == 'N' || escaped == 'n') {
            result += '\n';
        } else if (escaped == '_') {
            result += ' ';
        } else if (escaped == '(') {
            const std::size_t close = text.find(')', i + 1);
            // With no closing parenthesis the length is npos, so the reference runs to the end of
            // the text.
            result += CounterValueText(text.substr(i + 1, close == std::string_view::npos ? close : close - i - 1),
                                       counters);
            // Setting i to the ")" lets the loop's ++i step past it; with no ")" i goes to the end
            // and the loop stops.
            i = close == std::string_view::npos ? text.size() : close;
        } else {
            result += escaped;
        }
    }
    return result;
}
