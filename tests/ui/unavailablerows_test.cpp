// Pages leave out the rows of settings this version cannot edit unless the settings show them:
// the rows and headings left, the note under the title, a page with nothing left, printing.
#include <gtest/gtest.h>

#include <QLabel>
#include <string>
#include <vector>

#include "cells/CellIds.h"
#include "platform/ui/Cp1252.h"
#include "support/ui/SheetBench.h"
#include "support/ui/WidgetTest.h"

namespace {

// Each "#GI_..." line opens an entry whose text is the lines up to the next such line. The
// unavailable entry gives the note for a page with no rows left, for one setting, and for a count.
// In cell lines, "|" separates cells and a line without braces is a heading. ":(LoopFrom n)" to
// ":(LoopTo)" repeats the lines between them n times, so the Dead page gets a heading row plus
// three rows.
const char* const Overlay[] = {
    "#GI_CellWidthRegList", "#GI_Sheet_Unavailable", "Nothing here can be edited.", "One setting cannot be edited.",
    "%d settings cannot be edited.",
    "#GI_Sheet_Mixed_Style", "(TitleString=Mixed)(FixedCols=1)", "#GI_Sheet_Mixed_BasicCell", "",
    "#GI_Sheet_Mixed_Cells",
    "Access|",
    "User password|{S(%CT_Null.CL_Comm_UserPassword)}",
    "Initial set mode access|{S(%CT_Null.CL_Comm_IniSetModeAccess)}",
    "Set mode|",
    "Set mode access|{S(%CT_Null.CL_Comm_SetModeAccess)}",
    "All clear access|{S(%CT_Null.CL_Comm_AllClearAccess)}",
    "#GI_Sheet_Dead_Style", "(TitleString=Dead)(FixedCols=1)(FixedRows=1)", "#GI_Sheet_Dead_BasicCell", "",
    "#GI_Sheet_Dead_Cells", "System|Rx", ":(LoopFrom 3)", "{(%CT_Null.CL_Mdc_SelCall_Text[0])}|{S(%CT_Null.CL_Mdc_SelCall_Rx[0])}",
    ":(LoopTo)",
    "#GI_Sheet_Table_Style", "(TitleString=Table)(FixedCols=1)(FixedRows=1)", "#GI_Sheet_Table_BasicCell", "",
    "#GI_Sheet_Table_Cells", "System|Own ID|TX delay|MDC", ":(LoopFrom 2)",
    "{(%CT_Null.CL_Mdc_General_Text[0])}|{S(%CT_Null.CL_Mdc_General_Self_Id[0])}|"
    "{S(%CT_Null.CL_Mdc_General_Initial_Tx_Delay[0])}|{S(%CT_Null.CL_Mdc_General_Mdc_On[0])}",
    ":(LoopTo)",
    "#GI_Sheet_Placed_Style", "", "#GI_Sheet_Placed_BasicCell", "", "#GI_Sheet_Placed_Cells",
    "Password|{S(%CT_Null.CL_Comm_UserPassword)}",
    "#End_Of_Ovl",
};

class UnavailableRowsTest : public WidgetTest {
protected:
    // The first cell's text of every row.
    std::vector<std::string> RowHeads(cuiSheet& sheet)
    {
        // Takes column 0 of each grid row, so headings and setting rows both appear, in grid
        // order.
        std::vector<std::string> heads;
        for (int row = 0; row < sheet.Grid().RowCount(); ++row)
            heads.push_back(sheet.CellAt({0, row}).displayText);
        return heads;
    }
    // The note under the title, empty without one.
    std::string Note(cuiSheet& sheet)
    {
        // Any QLabel child other than the title counts as the note. Its text is turned back into
        // Cp1252 bytes so it compares directly with the overlay strings.
        for (QLabel* label : sheet.findChildren<QLabel*>())
            if (label != sheet.TitleLabel())
                return ToCp1252(label->text());
        return {};
    }

    // Each test sets controller.showUnavailable before Build, and builds the page again after
    // changing it.
    SheetBench bench{Overlay};
};

TEST_F(UnavailableRowsTest, RowsAndNoteWithTheOptionOffAndOn)
{
    // Of the four settings on the Mixed page, only the user password is placed. With the option
    // off, Set mode loses every row under it and its heading goes too. Access keeps its heading
    // above the one row left.
    const struct {
        const char* name;
        bool show;
        std::vector<std::string> rows;
    } cases[] = {
        {"off: the rows of placed settings and their heading",
         false, {"Access", "User password"}},
        {"on: every row, as the overlay gives them",
         true, {"Access", "User password", "Initial set mode access", "Set mode", "Set mode access", "All clear access"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bench.controller.showUnavailable = c.show;
        cuiSheet& sheet = bench.Build("GI_Sheet_Mixed");
        EXPECT_EQ(RowHeads(sheet), c.rows);
        // The count is three in both cases: the note counts the settings that cannot be edited,
        // whether or not their rows are shown.
        EXPECT_EQ(Note(sheet), "3 settings cannot be edited.");
        EXPECT_TRUE(sheet.Printable());
        EXPECT_TRUE(sheet.Grid().isVisibleTo(&sheet));
    }
}

TEST_F(UnavailableRowsTest, APageWithNothingLeftShowsOnlyItsNoteAndDoesNotPrint)
{
    bench.controller.showUnavailable = false;
    // Every setting row of the Dead page comes from one loop over a setting without a place. With
    // the option off only the note is left, and the grid is hidden.
    cuiSheet& dead = bench.Build("GI_Sheet_Dead");
    EXPECT_EQ(Note(dead), "Nothing here can be edited.");
    EXPECT_FALSE(dead.Grid().isVisibleTo(&dead));
    EXPECT_FALSE(dead.Printable());

    bench.controller.showUnavailable = true;
    cuiSheet& shown = bench.Build("GI_Sheet_Dead");
    // The loop repeats the same setting in three rows, yet the note says one: it counts settings,
    // not rows.
    EXPECT_EQ(Note(shown), "One setting cannot be edited.");
    EXPECT_TRUE(shown.Grid().isVisibleTo(&shown));
    // The heading row plus the three rows from LoopFrom 3.
    EXPECT_EQ(shown.Grid().RowCount(), 4);
    EXPECT_TRUE(shown.Printable());
}

// Across a table of systems the columns are the settings: a column of only settings without a
// place goes with the option off, and the cells after it move up to close the gap.
TEST_F(UnavailableRowsTest, ColumnsOfATableFollowTheOption)
{
    const struct {
        const char* name;
        bool show;
        std::vector<std::string> header;
        std::vector<std::uint32_t> firstRow;
    } cases[] = {
        {"off", false, {"System", "Own ID", "MDC"}, {CL_Mdc_General_Text, CL_Mdc_General_Self_Id, CL_Mdc_General_Mdc_On}},
        {"on", true, {"System", "Own ID", "TX delay", "MDC"},
         {CL_Mdc_General_Text, CL_Mdc_General_Self_Id, CL_Mdc_General_Initial_Tx_Delay, CL_Mdc_General_Mdc_On}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bench.controller.showUnavailable = c.show;
        // With the option off the TX delay column goes, and MDC moves from column 3 to column 2.
        // The cell ids in row 1 show which setting each column now holds.
        cuiSheet& sheet = bench.Build("GI_Sheet_Table");
        ASSERT_EQ(sheet.Grid().ColCount(), static_cast<int>(c.header.size()));
        for (int col = 0; col < sheet.Grid().ColCount(); ++col) {
            EXPECT_EQ(sheet.CellAt({col, 0}).displayText, c.header[static_cast<std::size_t>(col)]);
            EXPECT_EQ(sheet.CellAt({col, 1}).cell, c.firstRow[static_cast<std::size_t>(col)]);
            // Row 1 is the loop's first pass with argument 0, so row 2 carries 1 in every column,
            // including the moved ones.
            EXPECT_EQ(sheet.CellAt({col, 2}).argument, 1) << "the loop's second row";
        }
        // The delay column spans two rows but is still one setting.
        EXPECT_EQ(Note(sheet), "One setting cannot be edited.");
    }
}

TEST_F(UnavailableRowsTest, APageOfPlacedSettingsHasNoNote)
{
    bench.controller.showUnavailable = false;
    // The Placed page has no heading and only a placed setting, so nothing is left out and Note
    // finds no text.
    cuiSheet& sheet = bench.Build("GI_Sheet_Placed");
    EXPECT_EQ(Note(sheet), "");
    EXPECT_EQ(sheet.Grid().RowCount(), 1);
}

} // namespace
