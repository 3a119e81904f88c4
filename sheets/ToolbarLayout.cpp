/*
 * Reads a toolbar's basic cell and body lines from the store under a prefix, and sorts each parsed
 * line into a button, a gap or a row break.
 */
#include "sheets/ToolbarLayout.h"

#include "cells/cmcCellObj.h"
#include "sheets/MenuBody.h"

namespace {

const char* const SeparatorText = "-";
const char* const RowBreakText = "/";

} // namespace

// The special members are defaulted here, where cmcCellObj is a complete type, because destroying
// a unique_ptr needs the complete type.
ToolbarLayout::ToolbarLayout() = default;
ToolbarLayout::~ToolbarLayout() = default;
ToolbarLayout::ToolbarLayout(ToolbarLayout&&) noexcept = default;
ToolbarLayout& ToolbarLayout::operator=(ToolbarLayout&&) noexcept = default;

ToolbarLayout ReadToolbarLayout(cmcGTex& store, const std::string& prefix)
{
    ToolbarLayout layout;
    // The basic cell is read first because every body line is parsed against it.
    layout.basicCell = ReadBasicCell(store, prefix);
    for (const std::string& line : ReadBodyLines(store, prefix)) {
        std::unique_ptr<cmcCellObj> cell = ParseItemCell(line, *layout.basicCell);
        // The display text must equal "-" or "/" exactly. For gaps and row breaks the parsed cell
        // is discarded, so only buttons keep a cell.
        if (cell->displayText == SeparatorText)
            layout.entries.push_back({ToolKind::Separator, nullptr});
        else if (cell->displayText == RowBreakText)
            layout.entries.push_back({ToolKind::RowBreak, nullptr});
        else
            layout.entries.push_back({ToolKind::Button, std::move(cell)});
    }
    return layout;
}
