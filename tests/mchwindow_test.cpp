// The plain rules of the memory channel window: which channel Next, Prev and the bank page
// bring it to, the steps kept while no bank page is open, its sheet per variant, its button
// strip and smallest size, when a dragged floating frame docks, and its position record.
#include <gtest/gtest.h>

#include "core/MchWindowFrame.h"
#include "core/MchWindowSteps.h"
#include "model/BankQueries.h"
#include "model/cmcEeprom.h"

namespace {

// Only banks 0 and 2 get sizes; bank 1 stays 0, and since rows number channels across all banks,
// an empty bank's first row is also its new-channel row.
class MchSteps : public ::testing::Test {
protected:
    // Banks of 10, 0 and 10 channels: bank 2 holds channels 10 to 19.
    MchSteps()
    {
        image.Resize(cmcEeprom::ImageSize);
        SetBankSize(image.Data(), 0, 10);
        SetBankSize(image.Data(), 2, 10);
    }
    const std::uint8_t* Image() const { return image.Data(); }

    cmcEeprom image;
};

} // namespace

// Rows are channel numbers across banks: bank 2 runs 10 to 19 and its new-channel row is 20, one
// past the last. Next may reach that row but not leave it, Previous stops at the bank's first
// channel, and neither changes the bank.
TEST_F(MchSteps, NextStopsAtTheNewChannelRowAndPrevAtTheFirstChannel)
{
    struct Case {
        const char* name;
        int bank;
        int row;
        bool next;
        bool moves;
        int rowAfter;
    } cases[] = {
        {"last channel to the new-channel row", 2, 19, true, true, 20},
        {"past the new-channel row never", 2, 20, true, false, 20},
        {"inside the bank", 2, 12, true, true, 13},
        {"empty bank: its new-channel row only", 1, 10, true, false, 10},
        {"prev on the first channel", 2, 10, false, false, 10},
        {"prev from the new-channel row", 2, 20, false, true, 19},
        {"prev in bank 0", 0, 1, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MchWindowSteps steps(c.bank, c.row);
        // Next and Previous return whether the row moved; the table expects false exactly where
        // the row stays put.
        EXPECT_EQ(c.next ? steps.Next(Image()) : steps.Previous(Image()), c.moves);
        EXPECT_EQ(steps.Row(), c.rowAfter);
        EXPECT_EQ(steps.Bank(), c.bank);
    }
}

TEST_F(MchSteps, TheBankPageLeadsAndANewDocumentStartsAtBankZero)
{
    MchWindowSteps steps(2, 15);
    EXPECT_FALSE(steps.ShowBank(Image(), 2)) << "the bank already shown";
    EXPECT_EQ(steps.Row(), 15);
    // Bank 1 has no channels, yet ShowBank still moves to it and reports a change.
    EXPECT_TRUE(steps.ShowBank(Image(), 1));
    EXPECT_EQ(steps.Row(), 10) << "another bank starts at its first channel";
    // SelectRow returns false for the row already shown and true when it changes it.
    EXPECT_FALSE(steps.SelectRow(10));
    EXPECT_TRUE(steps.SelectRow(11));
    EXPECT_EQ(steps.Row(), 11);
    steps.Reset();
    EXPECT_EQ(steps.Bank(), 0);
    EXPECT_EQ(steps.Row(), 0);
}

TEST_F(MchSteps, StepsKeptWithoutABankPageAreTakenOnce)
{
    MchWindowSteps steps(0, 0);
    EXPECT_EQ(steps.TakePending(), 0);
    // Kept steps add up: +1 +1 -1 +1 gives 2.
    steps.KeepStep(+1);
    steps.KeepStep(+1);
    steps.KeepStep(-1);
    steps.KeepStep(+1);
    EXPECT_EQ(steps.TakePending(), 2);
    EXPECT_EQ(steps.TakePending(), 0) << "taken, then forgotten";
}

TEST(MchWindowFrame, SheetOfEachVariant)
{
    const char* const expected[] = {"GI_Sheet_Mch_Win_CONV_LMR", "GI_Sheet_Mch_Win_CONV_PMR",
                                    "GI_Sheet_Mch_Win_CONV_LMR", "GI_Sheet_Mch_Win_CONV_LMR",
                                    "GI_Sheet_Mch_Win_CONV_LMR", "GI_Sheet_Mch_Win_CONV_LMR"};
    // Only variant 1 uses the PMR sheet; variants 0 and 2 to 5 all use the LMR sheet.
    for (int variant = 0; variant < 6; ++variant)
        EXPECT_EQ(MchWindow::SheetName(variant), expected[variant]) << variant;
}

TEST(MchWindowFrame, ButtonStripAndSmallestFrame)
{
    // For a 500 wide frame with 75 wide, 25 high buttons the boxes show a margin of 5: Next at 5
    // to 80, Previous at 85 to 160, the float check 150 wide, Close ending at 495, and the strip
    // 25 + 2 * 5 = 35 high; the minimum works out to 300 + 120 - 1 = 419 by 280.
    const MchWindow::ButtonStrip strip = MchWindow::LayoutStrip(500, 75, 25);
    const auto box = [](const ScreenRect& r) { return std::vector<int>{r.left, r.top, r.right, r.bottom}; };
    EXPECT_EQ(box(strip.close), (std::vector<int>{420, 5, 495, 30})) << "m from the right";
    EXPECT_EQ(box(strip.next), (std::vector<int>{5, 5, 80, 30}));
    EXPECT_EQ(box(strip.previous), (std::vector<int>{85, 5, 160, 30}));
    EXPECT_EQ(box(strip.floatCheck), (std::vector<int>{165, 5, 315, 30})) << "15 margins wider than a button";
    EXPECT_EQ(strip.height, 35);
    const MchWindow::FrameSize minimum = MchWindow::MinimumSize(strip, 75);
    EXPECT_EQ(minimum.width, 4 * 75 + 24 * 5 - 1);
    EXPECT_EQ(minimum.height, 8 * 35);
}

TEST(MchWindowFrame, FloatCheckIsBitZeroOfDockFloatCheck)
{
    EXPECT_FALSE(MchWindow::DockingLocked(6));
    EXPECT_TRUE(MchWindow::DockingLocked(7));
    // Only bit 0 changes: 6 | 1 = 7 and 7 & ~1 = 6, and clearing a clear bit leaves 0 as it was.
    EXPECT_EQ(MchWindow::WithDockingLocked(6, true), 7) << "the other bits stay";
    EXPECT_EQ(MchWindow::WithDockingLocked(7, false), 6);
    EXPECT_EQ(MchWindow::WithDockingLocked(0, false), 0);
}

TEST(MchWindowFrame, AFloatingFrameDocksWhenDraggedOntoTheSiteFromOutside)
{
    // Moved takes whether the frame is now on the dock site and whether the float check is set,
    // and returns true only when the frame is to dock.
    MchWindow::DragDocking docking;
    EXPECT_FALSE(docking.Moved(false, false));
    EXPECT_FALSE(docking.Moved(true, false)) << "placed by the program, not dragged";
    // Arm(true) starts from a frame already on the site, so it must first leave and come back
    // before Moved answers true.
    docking.Arm(true);
    EXPECT_FALSE(docking.Moved(true, false)) << "still where it was docked";
    EXPECT_FALSE(docking.Moved(false, false));
    EXPECT_FALSE(docking.Moved(false, false));
    EXPECT_TRUE(docking.Moved(true, false)) << "dragged back in";

    // Arm(false) starts off the site; the entry refused by the float check still leaves the frame
    // on the site, so the next call is no new entry.
    docking.Arm(false);
    EXPECT_FALSE(docking.Moved(true, true)) << "the float check keeps it floating";
    EXPECT_FALSE(docking.Moved(true, false)) << "only entering the site docks";
    // After Disarm no move docks, not even a fresh entry.
    docking.Disarm();
    EXPECT_FALSE(docking.Moved(false, false));
    EXPECT_FALSE(docking.Moved(true, false));
}

TEST(MchWindowFrame, PositionRecordCarriesBoundsSheetSpotStateAndOpenFlag)
{
    // Bounds go in as left, top, right, bottom and are stored as left, top and size: 520 - 100 =
    // 420 wide and 650 - 50 = 600 high; BoundsOf adds the size back.
    const datWindowPosition record =
        MchWindow::PositionRecord("GI_Sheet_Mch_Win_CONV_LMR", {100, 50, 520, 650}, {1, 7, 0, 3}, 2, true);
    EXPECT_EQ(record.name, "GI_Sheet_Mch_Win_CONV_LMR");
    EXPECT_EQ(std::vector<int>({record.left, record.top, record.width, record.height, record.state, record.open}),
              (std::vector<int>{100, 50, 420, 600, 2, 1}));
    const ScreenRect bounds = MchWindow::BoundsOf(record);
    EXPECT_EQ(std::vector<int>({bounds.left, bounds.top, bounds.right, bounds.bottom}),
              (std::vector<int>{100, 50, 520, 650}));
    const MchWindow::SheetSpot spot = MchWindow::SpotOf(record);
    EXPECT_EQ(std::vector<int>({spot.column, spot.row, spot.leftColumn, spot.topRow}), (std::vector<int>{1, 7, 0, 3}));
    EXPECT_FALSE(MchWindow::PositionRecord("x", {}, {}, 0, false).open);
    // States 0 and 2 may be restored, 1 and 3 may not.
    for (const auto& [state, restorable] : {std::pair{0, true}, {1, false}, {2, true}, {3, false}})
        EXPECT_EQ(MchWindow::RestorableState(state), restorable) << state;
}
