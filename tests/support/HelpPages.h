#pragma once
// Help overlays and help pages as the help tests read them: the entries of an overlay file
// with their lines, the anchors and links of a page, and the rows of its tables.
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

// The names a page's tables give their rows (the bold text opening a row), entities decoded,
// in the order they appear.
std::vector<std::string> TableRowNames(const std::string& html);

// The text of the table row named `name`, from its name to the row's end; empty when the page
// has no such row.
std::string TableRowText(const std::string& html, const std::string& name);

// The texts an overlay page shows in its cells (row labels, column heads, sample texts),
// without their attributes.
std::set<std::string> SheetTexts(const std::vector<std::string>& cellLines);
