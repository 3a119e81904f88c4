// Focus stepping on a sheet drawn as text: 'S' marks a selectable cell, '.' any other.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "sheets/FocusStep.h"

namespace {

// Turns rows of text into a FocusField: the width comes from the first row, the height from the
// row count, and a cell is selectable where its character is 'S'.
struct Picture {
    std::vector<std::string> rows;

    FocusField Field() const
    {
        // The lambda captures this, so the Picture must outlive the field. The pictures here are
        // namespace-level constants.
        return {static_cast<int>(rows.front().size()), static_cast<int>(rows.size()),
                [this](GridCell c) { return rows[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.col)] == 'S'; }};
    }
};

// Column 3 selectable in every other row; rows 5 on have other columns only.
const Picture Page{{
    "....",
    ".S.S",
    ".S..",
    ".S.S",
    ".S..",
    "SS..",
    "S.S.",
}};

const Picture List{{"S", "S", ".", "S"}};
const Picture Lonely{{".", "S"}};

TEST(FocusStep, StraightWalkThenNearestToTheRememberedPosition)
{
    const FocusField page = Page.Field();
    const FocusField list = List.Field();
    const FocusField lonely = Lonely.Field();
    // `field` refers to the locals above, and GridCell values are written as {col, row}.
    const struct {
        const char* name;
        const FocusField& field;
        GridCell from;
        GridCell remembered;
        int dCol, dRow;
        bool wrap;
        std::optional<GridCell> to;
    } cases[] = {
        {"down skips the unselectable row", page, {3, 1}, {3, 1}, 0, 1, false, GridCell{3, 3}},
        {"up skips it too", page, {3, 3}, {3, 3}, 0, -1, false, GridCell{3, 1}},
        {"column ends: next row nearest the remembered column", page, {3, 3}, {3, 3}, 0, 1, false, GridCell{1, 4}},
        {"equal distance takes the lower column", page, {1, 5}, {1, 5}, 0, 1, false, GridCell{0, 6}},
        {"the straight walk comes first", page, {1, 4}, {3, 3}, 0, 1, false, GridCell{1, 5}},
        {"the remembered column decides, not the focused one", page, {1, 5}, {2, 1}, 0, 1, false, GridCell{2, 6}},
        {"horizontal step ignores the row step", page, {1, 1}, {1, 1}, 1, 1, false, GridCell{3, 1}},
        {"right past the last selectable: the next column's nearest row", page, {1, 2}, {1, 2}, 1, 0, false,
         GridCell{2, 6}},
        {"left of the first column: nothing", page, {0, 5}, {0, 5}, -1, 0, false, std::nullopt},
        {"down from the bottom row: nothing", page, {2, 6}, {2, 6}, 0, 1, false, std::nullopt},
        {"no step", page, {1, 1}, {1, 1}, 0, 0, false, std::nullopt},
        {"popup list wraps at the bottom", list, {0, 3}, {0, 3}, 0, 1, true, GridCell{0, 0}},
        {"popup list wraps at the top", list, {0, 0}, {0, 0}, 0, -1, true, GridCell{0, 3}},
        {"popup skips the unselectable row", list, {0, 1}, {0, 1}, 0, 1, true, GridCell{0, 3}},
        {"a popup without another cell stays", lonely, {0, 1}, {0, 1}, 0, 1, true,
         std::nullopt},
        {"remembered none counts as the focused cell", page, {3, 3}, {-1, -1}, 0, 1, false, GridCell{1, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // `wrap` is set only for the popup lists.
        const auto to = StepOnce(c.field, c.from, c.remembered, c.dCol, c.dRow, c.wrap);
        // The result and the expectation must be both empty or both set before the cells are
        // compared.
        ASSERT_EQ(to.has_value(), c.to.has_value());
        if (to) {
            EXPECT_EQ(*to, *c.to) << to->col << "," << to->row;
        }
    }
}

} // namespace
