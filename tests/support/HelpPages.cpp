#include "support/HelpPages.h"

#include <regex>
#include <sstream>

#include "support/FileFaults.h"

namespace {

// The first group of every match of `pattern` in `html`.
std::vector<std::string> Matches(const std::string& html, const std::regex& pattern)
{
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), pattern); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1]);
    return found;
}

} // namespace

OverlayEntries ReadOverlayEntries(const std::string& path)
{
    OverlayEntries entries;
    std::vector<std::string>* body = nullptr;
    std::istringstream lines(ReadWholeFile(path));
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with('#')) {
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
