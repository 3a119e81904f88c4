/*
 * Reads a menu's or toolbar's item lines and model cell from the overlay store by key name, and
 * splits each item line into its nesting level and cell text.
 */
#include "sheets/MenuBody.h"

#include "cells/cmcCellObj.h"
#include "overlay/cmcGTex.h"

namespace {

const char* const BodySuffix = "_Body";
const char* const BasicCellSuffix = "_BasicCell";

bool IsBlank(const std::string& line) { return line.find_first_not_of(" \t\r") == std::string::npos; }

} // namespace

std::vector<std::string> ReadBodyLines(cmcGTex& store, const std::string& prefix)
{
    const std::string key = prefix + BodySuffix;
    std::vector<std::string> lines;
    // The loop has no exit other than a line that begins with "#". Blank lines before that line
    // are skipped, not treated as an end.
    for (int n = 0;; ++n) {
        std::string line = store.Line(key, n);
        if (!line.empty() && line.front() == '#')
            break;
        if (!IsBlank(line))
            lines.push_back(std::move(line));
    }
    return lines;
}

std::unique_ptr<cmcCellObj> ReadBasicCell(cmcGTex& store, const std::string& prefix)
{
    auto basic = std::make_unique<cmcCellObj>();
    basic->ParseNext(store.Line(prefix + BasicCellSuffix, 0), nullptr, nullptr);
    return basic;
}

std::unique_ptr<cmcCellObj> ParseItemCell(std::string_view cellText, const cmcCellObj& basic)
{
    auto cell = std::make_unique<cmcCellObj>();
    // The basic cell is passed as the model, so the item's text is parsed against it.
    cell->ParseNext(cellText, nullptr, &basic);
    return cell;
}

MenuLine SplitMenuLine(std::string_view line)
{
    const std::size_t plus = line.find('+');
    if (plus == std::string_view::npos)
        return {0, line};
    return {static_cast<int>(plus), line.substr(plus + 1)};
}
