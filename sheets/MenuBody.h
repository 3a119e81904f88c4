#pragma once
// The overlay entries of a menu or toolbar named K: line 0 of "K_BasicCell" is the model of
// every item, "K_Body" holds one item per line up to the first line beginning with "#".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class cmcCellObj;
class cmcGTex;

// The body lines; blank lines (left between fragments, for instance) make no item.
std::vector<std::string> ReadBodyLines(cmcGTex& store, const std::string& prefix);

// The basic cell, parsed without a model and without counters.
std::unique_ptr<cmcCellObj> ReadBasicCell(cmcGTex& store, const std::string& prefix);

// A cell text parsed with the basic cell as its model.
std::unique_ptr<cmcCellObj> ParseItemCell(std::string_view cellText, const cmcCellObj& basic);

// A menu line: its level is the number of characters before the first "+", its cell text what
// follows that "+" (a line without "+" is a cell text of level 0).
struct MenuLine {
    int level = 0;
    std::string_view cellText;
};
MenuLine SplitMenuLine(std::string_view line);
