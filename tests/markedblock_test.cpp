// Marks of a sheet with multi-selection, on a field drawn as rows of cells: 'S' a selectable cell
// in multi-selection, 'o' a selectable cell outside it, '.' a cell that is neither. Column 0 is
// fixed; each row's cells carry the row number as argument and cell number 7.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheets/MarkedBlock.h"

namespace {

// Every drawn cell gets this same cell number, so in these tests only the argument (the row) and
// the flags tell cells apart.
constexpr std::uint32_t CellNumber = 7;

// Draw fills picture and cells, Field wraps cells in a MarkedBlock-facing MarkField on each call,
// and the block writes its marks into cells through that field, where Marks reads them back; marks
// therefore survive between Move calls, but a new Draw rewrites every flag and drops them.
class MarkedBlockTest : public ::testing::Test {
protected:
    void Draw(const std::vector<std::string>& rows)
    {
        picture = rows;
        cells.clear();
        for (std::size_t row = 0; row < rows.size(); ++row)
            for (char c : rows[row]) {
                clsSheetCellId id;
                id.cell.cell = CellNumber;
                id.cell.argument = static_cast<std::int32_t>(row);
                // Both 'S' and '.' carry InMultiSelection; what keeps a '.' cell from being
                // selected is the picture test in Field, not this flag.
                id.flags = c == 'o' ? 0 : clsSheetCellId::InMultiSelection;
                cells.push_back(id);
            }
    }
    MarkField Field()
    {
        // The column count is the first row's length, so the picture must not be empty and every
        // row must be as long as the first; the lambda captures this, so a field is only usable
        // while the fixture lives.
        return {cells, static_cast<int>(picture.front().size()), 1, [this](GridCell c) {
                    return picture[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.col)] != '.';
                }};
    }
    // Each row as its cells' marks: 'M' marked, 'L' line marked only, 'B' both, '-' neither.
    std::vector<std::string> Marks()
    {
        std::vector<std::string> rows;
        const MarkField field = Field();
        for (int row = 0; row < field.Rows(); ++row) {
            std::string text;
            for (int col = 0; col < field.cols; ++col) {
                const clsSheetCellId& id = field.At({col, row});
                const bool m = id.Has(clsSheetCellId::Marked);
                const bool l = id.Has(clsSheetCellId::LineMarked);
                text += m && l ? 'B' : m ? 'M' : l ? 'L' : '-';
            }
            rows.push_back(text);
        }
        return rows;
    }
    // With extend set this is the shift-held move of the test names; with it false the block is
    // cleared and only the new focus is marked, as the first test shows.
    void Move(GridCell from, GridCell to, bool extend) { block.FocusMoved(Field(), from, to, extend); }

    std::vector<std::string> picture;
    std::vector<clsSheetCellId> cells;
    MarkedBlock block;
};

using Rows = std::vector<std::string>;

TEST_F(MarkedBlockTest, ShiftMovesMarkTheRectangleFromTheAnchor)
{
    block.SetMode(MultiSelectMode::Cell);
    Draw({".SS", ".SS", ".SS", ".SS"});
    Move({1, 0}, {1, 1}, false);
    EXPECT_EQ(Marks(), (Rows{"---", "-M-", "---", "---"}));
    // With (1,1) as anchor and (2,2) as focus, the rectangle spans columns 1 and 2 of rows 1 and
    // 2.
    Move({1, 1}, {2, 2}, true);
    EXPECT_TRUE(block.RangeMarked());
    EXPECT_EQ(Marks(), (Rows{"---", "-MM", "-MM", "---"}));
    Move({2, 2}, {1, 1}, true);
    EXPECT_EQ(Marks(), (Rows{"---", "-M-", "---", "---"})) << "shrinks back to the anchor";
    Move({1, 1}, {1, 3}, false);
    EXPECT_FALSE(block.RangeMarked());
    EXPECT_EQ(Marks(), (Rows{"---", "---", "---", "-M-"})) << "a plain move clears the block";
}

TEST_F(MarkedBlockTest, LineModeMarksWholeRowsAndLeavesRowsOutsideMultiSelection)
{
    block.SetMode(MultiSelectMode::Line);
    Draw({".SS", ".SS", ".SS", ".oo"});
    Move({1, 1}, {1, 1}, false);
    Move({1, 1}, {1, 2}, true);
    // In Line mode the focused column holds both marks, the rest of each row in the range is
    // LineMarked only, and column 0 stays unmarked.
    EXPECT_EQ(Marks(), (Rows{"---", "-BL", "-BL", "---"})) << "from the first non-fixed column";
    // Row 3 is drawn 'oo', outside multi-selection; extending into it drops the whole range and
    // leaves only the new focus marked.
    Move({1, 2}, {1, 3}, true);
    EXPECT_FALSE(block.RangeMarked()) << "a row outside multi-selection ends the block";
    EXPECT_EQ(Marks(), (Rows{"---", "---", "---", "-M-"}));

    Draw({".SS", ".SS", ".SS", ".SS"});
    block.Reset();
    Move({2, 0}, {2, 0}, false);
    Move({2, 0}, {2, 2}, true);
    ASSERT_TRUE(block.Arguments(Field(), {2, 2}).has_value());
    // Arguments are the row numbers Draw stored, so anchor row 0 and focused row 2 give
    // ArgumentRange{0, 2}.
    EXPECT_EQ(*block.Arguments(Field(), {2, 2}), (ArgumentRange{0, 2}));
    Move({2, 2}, {2, 1}, true);
    EXPECT_EQ(*block.Arguments(Field(), {2, 1}), (ArgumentRange{0, 1})) << "anchor and focused row, smaller first";
    block.Clear(Field());
    EXPECT_FALSE(block.Arguments(Field(), {2, 1}).has_value());
    EXPECT_EQ(Marks(), (Rows{"---", "---", "---", "---"}));
}

// No SetMode call here, so the block keeps the mode it starts in, and in that mode an extending
// move forms no range.
TEST_F(MarkedBlockTest, MultiSelectionOffNeverMarksARange)
{
    Draw({".SS", ".SS"});
    Move({1, 0}, {1, 0}, false);
    Move({1, 0}, {1, 1}, true);
    EXPECT_FALSE(block.RangeMarked());
    EXPECT_EQ(Marks(), (Rows{"---", "-M-"}));
}

TEST_F(MarkedBlockTest, AHandlersSelectionBecomesTheBlockAnchoredAtTheFarEnd)
{
    block.SetMode(MultiSelectMode::Line);
    Draw({".S.", ".S.", ".S.", ".S.", ".S."});
    // After Select with (1,3) as both cells, rows 1 to 3 form the range and the anchor sits on row
    // 1, away from the focused row 3.
    block.Select(Field(), {1, 3}, {1, 3});
    EXPECT_TRUE(block.RangeMarked());
    EXPECT_EQ(Marks(), (Rows{"---", "-BL", "-BL", "-BL", "---"}));
    EXPECT_EQ(block.Anchor(), (GridCell{1, 1}));
    EXPECT_EQ(*block.Arguments(Field(), {1, 3}), (ArgumentRange{1, 3}));

    block.Select(Field(), {1, 1}, {1, 2});
    EXPECT_EQ(block.Anchor(), (GridCell{1, 2})) << "the end that is not the focused cell's";
}

} // namespace
