/*
 * Moves a sheet's column widths between its grid and the shared width store, under the sheet's
 * registry name. Restore is the entry point after a build and uses Load and Save to do the reading
 * and writing. Clamp keeps user-dragged widths within the viewport and skips its work while Load
 * is setting widths.
 */
#include "sheets/ui/SheetColumnWidths.h"

#include <algorithm>

#include "sheets/ColumnWidthNames.h"
#include "sheets/PrintedColumnWidth.h"
#include "sheets/SheetServices.h"
#include "sheets/ui/cuiGrid.h"

void SheetColumnWidths::Restore(cuiGrid& grid, const std::vector<int>& columns, const std::vector<int>& needed,
                                const ColumnWidthUse& use, cmcGTex& store)
{
    // Paper loads and returns before Save, so printing never writes widths and never takes the
    // reset.
    if (use.printing) {
        Load(grid, columns, needed, use);
        return;
    }
    // When a reset is pending, the saved widths of every registry that WidthRegistryNames lists
    // are forgotten, and this sheet's built widths are saved anew below.
    if (Sheets::Controller().TakeColumnWidthReset()) {
        if (ColumnWidthStore* widths = Sheets::Widths())
            for (const std::string& registry : WidthRegistryNames(store))
                widths->Forget(registry);
    } else {
        Load(grid, columns, needed, use);
    }
    Save(grid, columns, use);
}

void SheetColumnWidths::Load(cuiGrid& grid, const std::vector<int>& columns, const std::vector<int>& needed,
                             const ColumnWidthUse& use)
{
    ColumnWidthStore* widths = Sheets::Widths();
    // With no store or no registry name, the sheet keeps no widths.
    if (!widths || use.registry.empty())
        return;
    // Clamp does nothing while loading_ is set, so the widths set below stay as loaded.
    loading_ = true;
    for (int col : columns) {
        const auto saved = widths->Width(use.registry, col);
        if (!saved)
            continue;
        // A damaged settings file must not give a column a negative or huge width.
        const int width = ClampColumnWidth(*saved);
        // On paper, PrintedColumnWidth scales the saved width by savedWidthFactor against the
        // column's built width.
        const int restored =
            use.printing ? PrintedColumnWidth(width, grid.ColWidth(col), use.savedWidthFactor) : width;
        // A width saved while the page spoke another language may be too narrow for this one's values.
        grid.SetColWidth(col, std::max(restored, needed[static_cast<std::size_t>(col)]));
    }
    loading_ = false;
}

void SheetColumnWidths::Save(const cuiGrid& grid, const std::vector<int>& columns, const ColumnWidthUse& use) const
{
    ColumnWidthStore* widths = Sheets::Widths();
    if (!widths || !use.saves || use.registry.empty())
        return;
    ColumnWidthStore::Widths saved;
    // Every listed column is written, whether it was loaded or not, so the store matches the grid.
    for (int col : columns)
        saved.emplace_back(col, grid.ColWidth(col));
    widths->Write(use.registry, saved);
}

void SheetColumnWidths::Clamp(cuiGrid& grid, const std::vector<int>& columns) const
{
    if (loading_)
        return;
    int fixedWidth = 0;
    for (int col = 0; col < grid.FixedCols(); ++col)
        fixedWidth += grid.ColWidth(col);
    // A 600-pixel viewport with fixed columns of 80 and 20 leaves a room of 500, and
    // ClampColumnWidth holds each listed column against it.
    const int room = grid.viewport()->width() - fixedWidth;
    for (int col : columns)
        if (const int clamped = ClampColumnWidth(grid.ColWidth(col), room); clamped != grid.ColWidth(col))
            grid.SetColWidth(col, clamped);
}
