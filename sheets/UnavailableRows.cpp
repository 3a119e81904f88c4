/*
 * Sorts each row of a page by its bound cells outside the fixed columns and rows: a fixed row, a
 * heading with no such cells, a row with at least one placed cell, or a row whose cells are all
 * unplaced. PlanUnavailableRows tallies rows and columns in one pass and then decides what stays.
 * It drops unavailable rows, headings whose whole section went, and columns holding only unplaced
 * cells, unless no available row is left at all. BoundCellsOfLine supplies the per-row cells it
 * reads, and UnavailableNoteText turns the finished plan into the note's text.
 */
#include "sheets/UnavailableRows.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "cells/cmcCellObj.h"
#include "model/UnplacedCells.h"

namespace {

// Heading means the row has no bound cell outside the fixed columns, so an empty row is a heading
// too.
enum class RowKind { Fixed, Heading, Available, Unavailable };

// Bound and unplaced cells of one row or column outside the fixed ones.
struct Tally {
    int bound = 0;
    int unplaced = 0;

    void Add(std::uint32_t cell)
    {
        ++bound;
        unplaced += IsUnplacedCell(cell) ? 1 : 0;
    }
    // An empty tally never counts as only unplaced, so a row or column with no bound cells is
    // never dropped for it.
    bool OnlyUnplaced() const { return bound > 0 && unplaced == bound; }
};

RowKind KindOf(const Tally& row, bool fixed)
{
    if (fixed)
        return RowKind::Fixed;
    if (row.bound == 0)
        return RowKind::Heading;
    // For example, three bound cells of which one is unplaced make the row Available; three out of
    // three make it Unavailable.
    return row.OnlyUnplaced() ? RowKind::Unavailable : RowKind::Available;
}

// A heading stays unless the rows up to the next heading were there and all of them go.
bool HeadingStays(const std::vector<RowKind>& kinds, std::size_t heading)
{
    std::size_t end = heading + 1;
    // The section ends at the next heading, at a fixed row, or at the last row.
    while (end < kinds.size() && kinds[end] != RowKind::Heading && kinds[end] != RowKind::Fixed)
        ++end;
    const auto first = kinds.begin() + static_cast<std::ptrdiff_t>(heading + 1);
    const auto last = kinds.begin() + static_cast<std::ptrdiff_t>(end);
    // Kept when the section had no unavailable row, which includes an empty section, or when an
    // available row survives. Kinds Heading, Unavailable, Unavailable drop the heading; Heading,
    // Unavailable, Available keep it.
    return std::find(first, last, RowKind::Unavailable) == last || std::find(first, last, RowKind::Available) != last;
}

} // namespace

std::vector<RowCell> BoundCellsOfLine(std::string_view line, CellCounters counters, const cmcCellObj& model)
{
    std::vector<RowCell> cells;
    // col advances for every parsed cell, bound or not, so each RowCell keeps its true column; the
    // loop stops once ParseNext has consumed the line.
    for (int col = 0; !line.empty(); ++col) {
        cmcCellObj cell;
        // The counters are passed by address, so parsing advances this function's copy, never the
        // caller's.
        line = cell.ParseNext(line, &counters, &model);
        if (cell.cell != CellNone)
            cells.push_back({col, cell.cell});
    }
    return cells;
}

UnavailableRows PlanUnavailableRows(const std::vector<std::vector<RowCell>>& rows, int fixedCols, int fixedRows)
{
    std::vector<RowKind> kinds;
    std::vector<Tally> columns;
    std::set<std::uint32_t> unplaced;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const bool fixed = static_cast<int>(row) < fixedRows;
        Tally tally;
        for (const RowCell& cell : rows[row]) {
            // Columns grow even for fixed cells, so keepColumn spans every column index any row
            // reaches.
            if (columns.size() <= static_cast<std::size_t>(cell.col))
                columns.resize(static_cast<std::size_t>(cell.col) + 1);
            if (cell.col < fixedCols || fixed)
                continue;
            if (IsUnplacedCell(cell.cell))
                unplaced.insert(cell.cell);
            tally.Add(cell.cell);
            columns[static_cast<std::size_t>(cell.col)].Add(cell.cell);
        }
        kinds.push_back(KindOf(tally, fixed));
    }

    UnavailableRows plan;
    plan.unavailableSettings = static_cast<int>(unplaced.size());
    plan.keep.assign(rows.size(), true);
    plan.keepColumn.assign(columns.size(), true);
    const bool anyAvailable = std::find(kinds.begin(), kinds.end(), RowKind::Available) != kinds.end();
    const bool anyUnavailable = std::find(kinds.begin(), kinds.end(), RowKind::Unavailable) != kinds.end();
    // A page made only of headings and fixed rows has neither kind, so it is not nothingLeft.
    plan.nothingLeft = anyUnavailable && !anyAvailable;
    // Returning here leaves every row and column kept, so the note stands in front of the full
    // page.
    if (plan.nothingLeft)
        return plan;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (kinds[row] == RowKind::Unavailable)
            plan.keep[row] = false;
        else if (kinds[row] == RowKind::Heading)
            plan.keep[row] = HeadingStays(kinds, row);
    }
    for (std::size_t col = 0; col < columns.size(); ++col)
        plan.keepColumn[col] = !columns[col].OnlyUnplaced();
    return plan;
}

std::string UnavailableNoteText(const UnavailableRows& plan, const std::vector<std::string>& lines)
{
    using namespace unavailablenote;
    // A count of 1 picks OneSetting, any other count picks Settings, and nothingLeft overrides
    // both.
    const int line = plan.nothingLeft ? NothingLeft : plan.unavailableSettings == 1 ? OneSetting : Settings;
    // at() throws std::out_of_range when the entry has fewer lines than the chosen index needs.
    std::string text = lines.at(static_cast<std::size_t>(line));
    constexpr std::string_view Count = "%d";
    // Only the first "%d" is filled; "%d settings" with a count of 3 becomes "3 settings".
    if (const std::size_t at = text.find(Count); at != std::string::npos)
        text.replace(at, Count.size(), std::to_string(plan.unavailableSettings));
    return text;
}
