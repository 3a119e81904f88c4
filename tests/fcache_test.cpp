/*
 * Tests cmcFCache against a small overlay that ScopedLanguage installs. ItemText looks up the
 * label of the choice with a given value for a sheet and cell. StepValue moves a value to the next
 * or previous choice of that cell. The expected results show the order of the walk: down the first
 * column of the sheet, then the second, and then back to the start. A value without a choice gives
 * "error" from ItemText, and a cache keeps the labels it has read until it is replaced.
 */
#include <gtest/gtest.h>

#include <vector>

#include "cells/CellIds.h"
#include "cells/cmcFCache.h"
#include "support/MessageCapture.h"
#include "support/TestOverlay.h"

namespace {

// Values deliberately out of order, so that value order and sheet order differ:
// column 0 holds 10, 3, 7 and column 1 holds 1, 12, 5.
const char* const Lines[] = {
    "#GI_Sheet_Sel_TwoCol_Cells",
    "{(%Flex0[10])}Ten|{(%Flex0[1])}One",
    "{(%Flex0[3])}Three|{(%Flex0[12])}Twelve",
    "{(%Flex0[7])}Seven|{(%Flex0[5])}Five",
    "#GI_Sheet_Sel_Single_Cells",
    "{(%Flex0[5]:Five by argument)}Five shown",
    "#GI_Sheet_Sel_Shared_Cells",
    "{(%Flex0[0])}Off|{(%Flex1[0])}Low",
    "",
    ":(LoopFrom 3)|{(%Flex1[2])}High",
    "{(%Flex0[1])}On",
    "#GI_Sheet_Sel_Counted_Cells",
    "{(@ch0++)(%Flex0[@ch0])}\\(@ch0)st",
    "{(@ch0++)(%Flex0[@ch0])}\\(@ch0)nd",
    "#GI_Sheet_Sel_Empty_Cells",
    "{(%Flex1[4])}Not this list",
    "#End_Of_Ovl",
};

// Members are built in declaration order, so the overlay is installed before the cache exists, and
// the cache is destroyed before the overlay.
class FCacheTest : public ::testing::Test {
protected:
    MessageCapture messages;
    ScopedLanguage language{Lines};
    cmcFCache cache;
};

// Steps the Flex0 value `steps` times, feeding each result back in, and returns every value
// reached. For example, going forward from 10 on TwoCol gives 3, 7, 1, 12, 5 and then 10 again.
std::vector<int> Walk(cmcFCache& cache, const char* sheet, int from, int direction, int steps)
{
    std::vector<int> seen;
    // The count is tested before it is decremented, so the body runs exactly `steps` times, and a
    // count of 0 returns an empty vector.
    for (int value = from; steps-- > 0;)
        seen.push_back(value = cache.StepValue(sheet, Flex0, value, direction));
    return seen;
}

TEST_F(FCacheTest, StepsDownTheFirstColumnThenTheSecondThenWraps)
{
    EXPECT_EQ(Walk(cache, "GI_Sheet_Sel_TwoCol", 10, +1, 6), (std::vector<int>{3, 7, 1, 12, 5, 10}));
    // Going backward is the same cycle reversed: from 10 it reaches the last choice of the second
    // column (5) first.
    EXPECT_EQ(Walk(cache, "GI_Sheet_Sel_TwoCol", 10, -1, 6), (std::vector<int>{5, 12, 1, 7, 3, 10}));
}

TEST_F(FCacheTest, UnknownValueStepsToTheFirstChoiceEitherWay)
{
    // 99 matches no choice, so both directions land on 10, the first choice in sheet order, and
    // not on a neighbour by value.
    EXPECT_EQ(cache.StepValue("GI_Sheet_Sel_TwoCol", Flex0, 99, +1), 10);
    EXPECT_EQ(cache.StepValue("GI_Sheet_Sel_TwoCol", Flex0, 99, -1), 10);
}

TEST_F(FCacheTest, LabelsByValue)
{
    // Each case gives the expected label. "error" is expected whenever no choice carries exactly
    // that value, even when neighbours exist. In the counted case, each line increments @ch0
    // before it is used, so the second line gets value 2 and the label "2nd": the counter carries
    // over from line to line.
    const struct {
        const char* name;
        const char* sheet;
        std::uint32_t cell;
        int value;
        const char* label;
    } cases[] = {
        {"first in value order", "GI_Sheet_Sel_TwoCol", Flex0, 1, "One"},
        {"last in value order", "GI_Sheet_Sel_TwoCol", Flex0, 12, "Twelve"},
        {"between two values", "GI_Sheet_Sel_TwoCol", Flex0, 4, "error"},
        {"below the first", "GI_Sheet_Sel_TwoCol", Flex0, 0, "error"},
        {"above the last", "GI_Sheet_Sel_TwoCol", Flex0, 13, "error"},
        {"argument text wins over display text", "GI_Sheet_Sel_Single", Flex0, 5, "Five by argument"},
        {"single list, missing neighbour", "GI_Sheet_Sel_Single", Flex0, 4, "error"},
        {"counters run on across lines", "GI_Sheet_Sel_Counted", Flex0, 2, "2nd"},
        {"no choice of this cell number", "GI_Sheet_Sel_Empty", Flex0, 4, "error"},
    };
    // SCOPED_TRACE adds the case name to any failure inside the loop.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cache.ItemText(c.sheet, c.cell, c.value), c.label);
    }
}

TEST_F(FCacheTest, SingleChoiceStepsToItself)
{
    // With only one choice, both directions return that choice's own value, 5.
    EXPECT_EQ(cache.StepValue("GI_Sheet_Sel_Single", Flex0, 5, +1), 5);
    EXPECT_EQ(cache.StepValue("GI_Sheet_Sel_Single", Flex0, 5, -1), 5);
}

TEST_F(FCacheTest, ListWithoutChoicesLeavesTheValue)
{
    // The Empty sheet has only a Flex1 choice, so Flex0 has no choices and StepValue returns the
    // given value unchanged.
    EXPECT_EQ(cache.StepValue("GI_Sheet_Sel_Empty", Flex0, 7, +1), 7);
    EXPECT_EQ(cache.StepValue("GI_Sheet_Sel_Empty", Flex0, 7, -1), 7);
}

TEST_F(FCacheTest, TwoCellNumbersOnOneSheetAreSeparateLists)
{
    // The ":" line is an ordinary row here, and the empty line has no cells.
    EXPECT_EQ(cache.ItemText("GI_Sheet_Sel_Shared", Flex0, 1), "On");
    // The Flex1 list holds 0 "Low" and 2 "High". Value 1 belongs only to Flex0, so Flex1 gives
    // "error", and stepping Flex1 forward from 2 wraps back to 0.
    EXPECT_EQ(cache.ItemText("GI_Sheet_Sel_Shared", Flex1, 1), "error");
    EXPECT_EQ(cache.ItemText("GI_Sheet_Sel_Shared", Flex1, 2), "High");
    EXPECT_EQ(cache.StepValue("GI_Sheet_Sel_Shared", Flex0, 0, +1), 1);
    EXPECT_EQ(cache.StepValue("GI_Sheet_Sel_Shared", Flex1, 0, +1), 2);
    EXPECT_EQ(cache.StepValue("GI_Sheet_Sel_Shared", Flex1, 2, +1), 0);
}

TEST_F(FCacheTest, SheetWithoutCellsEntryIsFatal)
{
    // The overlay has no "#GI_Sheet_Sel_Missing_Cells" section, and this lookup is expected to
    // stop with FatalStopped.
    EXPECT_THROW(cache.ItemText("GI_Sheet_Sel_Missing", Flex0, 0), FatalStopped);
}

TEST(FCacheLanguage, FreshCacheReadsTheNewLanguage)
{
    const char* const english[] = {"#GI_Sheet_Sel_L_Cells", "{(%Flex0[0])}Off", "#End_Of_Ovl"};
    const char* const other[] = {"#GI_Sheet_Sel_L_Cells", "{(%Flex0[0])}Aus", "#End_Of_Ovl"};
    // The cache is held on the heap so the test can replace it after the language changes.
    auto cache = std::make_unique<cmcFCache>();
    {
        // This overlay ends with the inner block, before the second one is installed.
        ScopedLanguage language(english);
        EXPECT_EQ(cache->ItemText("GI_Sheet_Sel_L", Flex0, 0), "Off");
    }
    ScopedLanguage language(other);
    // A cache keeps what it read, which is why a language change replaces it.
    EXPECT_EQ(cache->ItemText("GI_Sheet_Sel_L", Flex0, 0), "Off");
    // A fresh cache reads from the overlay that is current now, so the same lookup gives the new
    // label.
    cache = std::make_unique<cmcFCache>();
    EXPECT_EQ(cache->ItemText("GI_Sheet_Sel_L", Flex0, 0), "Aus");
}

} // namespace
