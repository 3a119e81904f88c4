#pragma once
// Rows and columns of a page that hold only settings this version cannot edit (cells without a
// known place in the image): by default a page leaves them out, and a heading whose rows all went
// with them; a page with nothing editable left keeps its rows behind a note instead. What counts
// are the bound cells outside the fixed columns and rows; the fixed ones always stay.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cells/CellCounters.h"

class cmcCellObj;

// A bound cell of a row and its column.
struct RowCell {
    int col;
    std::uint32_t cell;
    bool operator==(const RowCell&) const = default;
};

struct UnavailableRows {
    std::vector<bool> keep;        // per row
    std::vector<bool> keepColumn;  // per column, as wide as the widest row
    int unavailableSettings = 0;   // distinct settings of the page without a place, outside the fixed cells
    bool nothingLeft = false;      // no row holds a setting that can be edited
};

// The bound cells of an overlay line by column. A cell's binding is the same text whatever the
// row counters hold, so the rows a loop makes of one line share these; the counters run on a copy.
std::vector<RowCell> BoundCellsOfLine(std::string_view line, CellCounters counters, const cmcCellObj& model);

// `rows`: the bound cells of each row, in row order.
UnavailableRows PlanUnavailableRows(const std::vector<std::vector<RowCell>>& rows, int fixedCols, int fixedRows);

// The lines of the overlay's note on such a page.
namespace unavailablenote {
constexpr const char* Key = "GI_Sheet_Unavailable";
constexpr int NothingLeft = 0;  // no setting of the page can be edited
constexpr int OneSetting = 1;
constexpr int Settings = 2;     // "%d" takes the count
} // namespace unavailablenote

// The note's text for the plan, from the three lines of its entry.
std::string UnavailableNoteText(const UnavailableRows& plan, const std::vector<std::string>& lines);
