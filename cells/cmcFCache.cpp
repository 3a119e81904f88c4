/*
 * Builds and caches selection lists by sheet and cell number, and answers label lookups, stepping
 * and choice listing from them. ListOf looks a list up in the hash index under the key
 * "sheet#cell", or else builds it. To build it, each line of the sheet's cell rows is parsed, and
 * every cell whose number matches becomes an item holding its line, column, argument and label.
 * The items are kept twice: sorted by argument for binary search, and by sheet position for
 * stepping. lists_ owns every list, while index_ holds only raw pointers to them.
 */
#include "cells/cmcFCache.h"

#include <algorithm>

#include "base/Globals.h"
#include "cells/SheetCellLines.h"
#include "cells/cmcCellObj.h"

namespace {

std::string ListKey(const std::string& sheet, std::uint32_t cell)
{
    // The cell number is written as a signed value, so sheet "S" with cell 0xFFFFFFFF gives the
    // key "S#-1".
    return sheet + "#" + std::to_string(static_cast<std::int32_t>(cell));
}

} // namespace

cmcFCache::cmcFCache() = default;
cmcFCache::~cmcFCache() = default;

const cmcFCache::List& cmcFCache::ListOf(const std::string& sheet, std::uint32_t cell)
{
    const std::string key = ListKey(sheet, cell);
    if (const auto* node = index_.Find(key))
        return *node->value;
    return Build(key, sheet, cell);
}

cmcFCache::List& cmcFCache::Build(const std::string& key, const std::string& sheet, std::uint32_t cell)
{
    auto list = std::make_unique<List>();
    // The list is registered before the lines are read. The pointer stays valid after the
    // unique_ptr moves into lists_.
    index_.Add(key, list.get());

    const std::vector<std::string> lines = ReadCellLines(Globals::Lang(), sheet);

    // One set of counters for the whole list, so that rows may number themselves across lines.
    CellCounters counters{};
    for (std::size_t line = 0; line < lines.size(); ++line) {
        std::vector<cmcCellObj> row;
        // No model cell is used; each parsed cell is appended to the row, so its column is its
        // index there.
        ParseCellRow(lines[line], &counters, nullptr, [&row](std::int32_t) -> cmcCellObj& { return row.emplace_back(); });
        for (std::size_t column = 0; column < row.size(); ++column) {
            const cmcCellObj& item = row[column];
            if (item.cell != cell)
                continue;
            const std::string& label = item.argumentText.empty() ? item.displayText : item.argumentText;
            list->byValue.push_back(
                {static_cast<std::int32_t>(line), static_cast<std::int32_t>(column), item.argument, label});
        }
    }

    // The copy is made before any sorting, so both vectors start in reading order, line by line.
    list->byPosition = list->byValue;
    // The sort is stable, so items with equal arguments keep their reading order and lower_bound
    // in ItemText finds the first of them.
    std::stable_sort(list->byValue.begin(), list->byValue.end(),
                     [](const Item& a, const Item& b) { return a.argument < b.argument; });
    const auto lineCount = static_cast<std::int64_t>(lines.size());
    const auto position = [lineCount](const Item& item) { return item.line + lineCount * item.column; };
    std::stable_sort(list->byPosition.begin(), list->byPosition.end(),
                     [&](const Item& a, const Item& b) { return position(a) < position(b); });

    lists_.push_back(std::move(list));
    return *lists_.back();
}

std::string cmcFCache::ItemText(const std::string& sheet, std::uint32_t cell, std::int32_t value)
{
    const auto& items = ListOf(sheet, cell).byValue;
    const auto found = std::lower_bound(items.begin(), items.end(), value,
                                        [](const Item& item, std::int32_t v) { return item.argument < v; });
    // lower_bound gives the first item whose argument is not below the value; a different argument
    // there means the value is absent.
    if (found == items.end() || found->argument != value)
        return "error";
    return found->label;
}

std::int32_t cmcFCache::StepValue(const std::string& sheet, std::uint32_t cell, std::int32_t value, int direction)
{
    const auto& items = ListOf(sheet, cell).byPosition;
    if (items.empty())
        return value;
    // A linear search in position order; with duplicate values, the first one in sheet order is
    // taken.
    const auto found = std::find_if(items.begin(), items.end(),
                                    [value](const Item& item) { return item.argument == value; });
    if (found == items.end())
        return items.front().argument;
    const auto count = static_cast<std::int64_t>(items.size());
    // Example with 4 items: found at index 3 with direction +1 gives 4, which wraps to 0; index 0
    // with -1 wraps to 3.
    std::int64_t next = (found - items.begin()) + direction;
    if (next >= count)
        next = 0;
    else if (next < 0)
        next = count - 1;
    return items[static_cast<std::size_t>(next)].argument;
}

std::vector<cmcFCache::Choice> cmcFCache::Choices(const std::string& sheet, std::uint32_t cell)
{
    std::vector<Choice> choices;
    for (const Item& item : ListOf(sheet, cell).byPosition)
        choices.push_back({item.argument, item.label});
    return choices;
}
