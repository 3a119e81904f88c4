#include <gtest/gtest.h>

#include <string>

#include "cells/CellNames.h"
#include "support/MessageCapture.h"

namespace {

struct NameCase {
    const char* name;
    std::uint32_t number;
};

// Anchors spread over the list: a lost or reordered name shifts every number after it.
const NameCase CellAnchors[] = {
    {"CL_Null", 0},
    {"Flex0", 1},
    {"FlexMdcAlias_ChNo", 15},
    {"CL_Menu_File_New", 16},
    {"CallSheet", 58},
    {"CL_Check_Mch", 59},
    {"CL_PMenu_Edit", 99},
    {"CL_Check_MDC_Status", 1099},
    {"CL_Adjust_ChNo", 1100},
    {"CL_WinDA_RXLVA_Vt", 1595},
    {"", CellNone},
};

const NameCase CategoryAnchors[] = {
    {"CT_Null", 0},
    {"CT_PopupMenu", 1},
    {"CT_2ToneTX_Common", 14},
    {"CT_IOCheck", 27},
    {"", CategoryNone},
};

} // namespace

TEST(CellNames, NamesResolveToTheirNumbers)
{
    // The first lookups of the run: the cells go into the shared table first, and the
    // categories then join a table that already holds them.
    for (const auto& c : CellAnchors) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CellOfName(c.name), c.number);
    }
    for (const auto& c : CategoryAnchors) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CategoryOfName(c.name), c.number);
    }
    EXPECT_EQ(CellNone, 1602u);
    EXPECT_EQ(CategoryNone, 28u);
}

TEST(CellNames, EveryNumberRoundTripsThroughItsName)
{
    // Every name of both lists in the one shared table.
    for (std::uint32_t number = 0; number < CategoryCount; ++number)
        ASSERT_EQ(CategoryOfName(CategoryNameTable[number]), number);
    for (std::uint32_t number = 0; number < CellCount; ++number)
        ASSERT_EQ(CellOfName(NameOfCell(number)), number) << NameOfCell(number);
}

TEST(CellNames, NameOfCellOutsideTheListIsEmpty)
{
    EXPECT_EQ(NameOfCell(1597), "CL_Menu_Clone_Restore");
    EXPECT_EQ(NameOfCell(1599), "CL_Menu_Edit_Redo");
    EXPECT_EQ(NameOfCell(1601), "CL_Menu_File_ImportChannels");
    EXPECT_EQ(NameOfCell(1602), "");
    EXPECT_EQ(NameOfCell(-1), "");
    EXPECT_EQ(NameOfCell(0xFFFFFFFFu), "");
}

TEST(CellNames, UnknownNamesAreFatalAndNamed)
{
    struct Case {
        const char* label;
        bool category;
        const char* name;
        const char* stop;
    } const cases[] = {
        // The first cases fill the shared table with both lists before the crossed ones.
        {"misspelt cell", false, "CL_PMenu_Edt", "Cannot use the specified cell.\n'CL_PMenu_Edt'"},
        {"lower-case cell", false, "callsheet", "Cannot use the specified cell.\n'callsheet'"},
        {"lower-case category", true, "ct_null", "Cannot use the specified category.\n'ct_null'"},
        {"cell name as category", true, "CL_Mch_No", "Cannot use the specified category.\n'CL_Mch_No'"},
        {"category name as cell", false, "CT_Mch", "Cannot use the specified cell.\n'CT_Mch'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        MessageCapture capture;
        if (c.category)
            EXPECT_THROW(CategoryOfName(c.name), FatalStopped);
        else
            EXPECT_THROW(CellOfName(c.name), FatalStopped);
        ASSERT_EQ(capture.fatals.size(), 1u);
        EXPECT_EQ(capture.fatals[0], c.stop);
    }
}
