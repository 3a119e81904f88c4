/*
 * Reads overlay text files and help page HTML with regular expressions and plain string scans.
 * Each query takes the whole text and is independent of the others. Row names and row texts decode
 * the same five HTML entities, so a name from TableRowNames can be passed back to TableRowText.
 */
#include "support/HelpPages.h"

#include <regex>
#include <sstream>
#include <utility>

#include "support/FileFaults.h"

namespace {

// The first group of every match of `pattern` in `html`.
std::vector<std::string> Matches(const std::string& html, const std::regex& pattern)
{
    // Collects capture group 1 of each match, from left to right, with no duplicates removed.
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), pattern); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1]);
    return found;
}

std::string DecodeEntities(std::string text)
{
    // "&amp;" comes last so that it is decoded only once: "&amp;lt;" becomes "&lt;", not "<". Each
    // search resumes one place past the replacement.
    static const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&nbsp;", " "}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities)
        for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, std::string(entity).size(), character);
    return text;
}

} // namespace

OverlayEntries ReadOverlayEntries(const std::string& path)
{
    OverlayEntries entries;
    std::vector<std::string>* body = nullptr;
    std::istringstream lines(ReadWholeFile(path));
    // Lines before the first header belong to no entry and are dropped.
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with('#')) {
            // A bare "#" closes the current entry, and the lines after it are dropped until the
            // next named header. A repeated name appends to the body it already has.
            body = line.size() > 1 ? &entries[line.substr(1)] : nullptr;
            continue;
        }
        if (body)
            body->push_back(line);
    }
    return entries;
}

std::set<std::string> PageAnchors(const std::string& html)
{
    static const std::regex name(R"re(<a name="([^"]+)")re");
    const std::vector<std::string> anchors = Matches(html, name);
    return {anchors.begin(), anchors.end()};
}

std::vector<std::string> PageLinks(const std::string& html)
{
    static const std::regex href(R"re(href="([^"]+)")re");
    return Matches(html, href);
}

std::vector<std::string> TableRowNames(const std::string& html)
{
    // The anchor before the bold name is optional, so rows with and without an anchor both count.
    static const std::regex rowName(R"re(<tr><td>(?:<a name="[^"]*"></a>)?<b>([^<]*)</b>)re");
    std::vector<std::string> names = Matches(html, rowName);
    for (std::string& name : names)
        name = DecodeEntities(name);
    return names;
}

std::string TableRowText(const std::string& html, const std::string& name)
{
    // The lazy group stops at the first "</tr>". Because "." does not match a line break, a row
    // must sit on one line to be found.
    static const std::regex row(R"re(<tr><td>(?:<a name="[^"]*"></a>)?<b>([^<]*)</b>(.*?)</tr>)re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), row); it != std::sregex_iterator(); ++it)
        if (DecodeEntities((*it)[1]) == name)
            return DecodeEntities((*it)[2]);
    return {};
}

std::set<std::string> SheetTexts(const std::vector<std::string>& cellLines)
{
    static const std::regex attributes(R"re(\{[^}]*\})re");
    std::set<std::string> texts;
    for (const std::string& line : cellLines) {
        // Lines that begin with ':' carry no cell texts and are skipped.
        if (line.starts_with(':'))
            continue;
        // Removes every {...} attribute, then splits on '|' and drops empty fields, so "A{x}||B"
        // gives "A" and "B".
        std::istringstream fields(std::regex_replace(line, attributes, ""));
        for (std::string text; std::getline(fields, text, '|');)
            if (!text.empty())
                texts.insert(text);
    }
    return texts;
}
