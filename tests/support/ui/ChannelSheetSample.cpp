/*
 * Fills a SampleSheet on the given grid cell by cell, with looks parsed from overlay-style text
 * rather than read from an overlay file. Row 0 and column 0 are headings. Every other cell is
 * bound to a channel and is selectable. The grid then gets its fixed rows and columns, its sizes
 * and a starting cell.
 */
#include "support/ui/ChannelSheetSample.h"

#include <string>

#include "cells/CellIds.h"
#include "cells/CellNames.h"

namespace {

// The line breaks are written as two characters, a backslash and an n, not as a newline character.
const char* const Headings[] = {"No.", "Rx\\nFreq", "Tx\\nFreq", "Name", "Mode", "Power", "Tone\\nType",
                                "Tone", "Skip", "Busy\\nLock"};

const char* const HeadingLook = "{^-BX(Color=clGray)(Font=,,clWhite,,,fsBold,)}";

cmcCellObj Parse(const std::string& text)
{
    cmcCellObj cell;
    cell.ParseNext(text, nullptr, nullptr);
    return cell;
}

} // namespace

std::unique_ptr<SampleSheet> MakeChannelSheet(cuiGrid& grid)
{
    const cmcCellObj basic = Parse("{<-BX(Color=clWindow)(Font=DEFAULT_CHARSET,,clWindowText,-13,,,)}");
    auto sheet = std::make_unique<SampleSheet>(grid, ChannelSheetCols, ChannelSheetRows, basic);
    const auto heading = [&](int col, int row, const std::string& text) {
        // The heading look is appended after the text and parsed with the sheet's basic cell, so
        // each heading carries both its text and its look.
        sheet->Cell(col, row).ParseNext(text + HeadingLook, nullptr, &sheet->Basic());
    };
    for (int col = 0; col < ChannelSheetCols; ++col)
        heading(col, 0, col < std::ssize(Headings) ? Headings[col] : "Opt\\n" + std::to_string(col));
    for (int row = 1; row < ChannelSheetRows; ++row) {
        heading(0, row, std::to_string(row));
        for (int col = 1; col < ChannelSheetCols; ++col) {
            cmcCellObj& cell = sheet->Cell(col, row);
            cell.category = CT_Mch;
            cell.cell = col <= 2 ? CL_Mch_FreqR : CL_Mch_Atr;
            // Row r shows channel r - 1, so the 240 data rows cover arguments 0 to 239.
            cell.argument = row - 1;
            cell.look.selectable = true;
            // The two frequency columns are right-aligned; the attribute columns are left-aligned.
            cell.look.hAlign = col <= 2 ? HAlign::Right : HAlign::Left;
        }
    }
    grid.SetFixedCols(1);
    grid.SetFixedRows(1);
    grid.SetDefaultColWidth(64);
    grid.SetDefaultRowHeight(20);
    grid.SetColWidth(0, 40);
    grid.SetColWidth(1, 92);
    grid.SetColWidth(2, 92);
    grid.SetColWidth(3, 80);
    grid.SetRowHeight(0, 36);
    // The current cell starts at column 1, row 1, the first cell that is not fixed.
    grid.MoveColRow(1, 1, true, true);
    return sheet;
}
