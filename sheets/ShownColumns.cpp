/*
 * Maps overlay columns to grid columns by counting the kept columns before each one.
 */
#include "sheets/ShownColumns.h"

bool ShownColumns::Shown(int col) const
{
    const auto at = static_cast<std::size_t>(col);
    return at >= keep_.size() || keep_[at];
}

int ShownColumns::Before(int col) const
{
    int shown = 0;
    // The count is linear in col: with keep {true, false, true}, column 2 lands in grid column 1,
    // and column 1 gives -1.
    for (int before = 0; before < col; ++before)
        shown += Shown(before) ? 1 : 0;
    return shown;
}

int ShownColumns::GridColumn(int col) const
{
    return Shown(col) ? Before(col) : -1;
}
