/*
 * Turns bar-separated filter text into the toolkit's ";;"-separated form. The text is split at
 * every bar, the parts are taken in pairs of description and patterns, and each pair becomes one
 * entry with its patterns in brackets.
 */
#include "core/FileDialogFilter.h"

#include <vector>

namespace {

std::vector<std::string> SplitBars(const std::string& text)
{
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const auto bar = text.find('|', start);
        // Each bar ends a part, so "A|b|" gives "A", "b" and ""; when no bar is left, find gives
        // npos and substr takes the rest.
        parts.push_back(text.substr(start, bar - start));
        if (bar == std::string::npos)
            return parts;
        start = bar + 1;
    }
}

// "*.icf;*.ICF" becomes "*.icf *.ICF".
std::string SpacedPatterns(std::string patterns)
{
    for (char& c : patterns)
        if (c == ';')
            c = ' ';
    return patterns;
}

} // namespace

std::string DialogFilterFromOverlay(const std::string& overlay)
{
    const std::vector<std::string> parts = SplitBars(overlay);
    std::string filter;
    // Pairs start at even indexes; an odd count leaves a last description without patterns, which
    // is kept without brackets.
    for (std::size_t at = 0; at < parts.size(); at += 2) {
        std::string description = parts[at];
        const std::string patterns = at + 1 < parts.size() ? SpacedPatterns(parts[at + 1]) : "";
        // A pair with both parts empty, such as the one a trailing bar makes, adds nothing.
        if (description.empty() && patterns.empty())
            continue;
        // The toolkit reads the patterns from the brackets; a description that shows them
        // already is kept as it is.
        if (!patterns.empty() && description.find("(" + patterns + ")") == std::string::npos)
            description += (description.empty() ? "(" : " (") + patterns + ")";
        // Every entry after the first is preceded by ";;".
        if (!filter.empty())
            filter += ";;";
        filter += description;
    }
    return filter;
}
