#pragma once
// Help overlays and help pages as the help tests read them: the entries of an overlay file
// with their lines, and the anchors and links of a page.
#include <map>
#include <set>
#include <string>
#include <vector>

using OverlayEntries = std::map<std::string, std::vector<std::string>>;

// Every entry of an overlay file with its body lines up to the first line that begins with '#'.
OverlayEntries ReadOverlayEntries(const std::string& path);

// The names of the page's anchors (<a name="...">).
std::set<std::string> PageAnchors(const std::string& html);

// The targets of the page's links (href="..."), in the order they appear.
std::vector<std::string> PageLinks(const std::string& html);
