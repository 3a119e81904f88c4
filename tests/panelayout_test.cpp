/*
 * Tests how PaneLayout picks one of the layouts 1 to 7 from the page kind and the channel and help
 * view settings, and what pane heights it hands out with each. Choose returns a plan only when the
 * layout or heights differ from the last ones applied. Record stores the heights the window ends
 * up with for each layout, Remembered exports them for a later PaneLayout, and OnMainResize
 * recomputes heights after the main window changes size. The Window helper makes these calls in
 * the order an idle loop would.
 */
#include "core/PaneLayout.h"

#include <gtest/gtest.h>

namespace {

// One row of the layout table: the page kind, whether the channel and help panes are switched on,
// and the layout number expected.
struct LayoutCase {
    PageKind page;
    bool channels;
    bool help;
    int layout;
};

TEST(PaneLayout, LayoutFollowsPageKindAndViewSettings)
{
    // Top pages always get layout 1. Content pages get 2 with help and 7 without, whatever the
    // channel setting. Bank pages get 3 to 6 for the four on and off combinations.
    const LayoutCase cases[] = {
        {PageKind::Top, false, false, 1},     {PageKind::Top, true, true, 1},
        {PageKind::Top, true, false, 1},      {PageKind::Top, false, true, 1},
        {PageKind::Content, false, true, 2},  {PageKind::Content, true, true, 2},
        {PageKind::Content, false, false, 7}, {PageKind::Content, true, false, 7},
        {PageKind::Bank, false, true, 3},     {PageKind::Bank, true, true, 4},
        {PageKind::Bank, false, false, 5},    {PageKind::Bank, true, false, 6},
    };
    for (const auto& c : cases) {
        PaneLayout panes{{}};
        const auto plan = panes.Choose(c.page, c.channels, c.help, 900, {900, 0, 0});
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->layout, c.layout) << int(c.page) << c.channels << c.help;
        // Only layouts 4 and 6 show the channel pane and only 2 to 4 show help, so a bank page
        // with help but no channels (layout 3) shows help alone.
        EXPECT_EQ(plan->visible.channels, c.layout == 4 || c.layout == 6);
        EXPECT_EQ(plan->visible.help, c.layout >= 2 && c.layout <= 4);
        // Passing back the heights just planned, with the same settings, must yield no plan.
        EXPECT_FALSE(panes.Choose(c.page, c.channels, c.help, 900, plan->heights)) << "applied only on a change";
    }
}

// Applies every plan as the window would and records the heights.
struct Window {
    PaneLayout panes{{}};
    int right = 900;
    PaneHeights heights{900, 0, 0};
    int layout = 0;

    // One idle pass: a plan, when there is one, replaces heights and layout. The resulting heights
    // are then recorded for the current layout, so splitter drags made between calls become that
    // layout's remembered heights.
    void Idle(PageKind page, bool channels, bool help)
    {
        if (const auto plan = panes.Choose(page, channels, help, right, heights)) {
            heights = plan->heights;
            layout = plan->layout;
        }
        panes.Record(right, heights, VisiblePanes(layout));
    }
};

TEST(PaneLayout, HelpTurnedOnOverChannelsGivesAllThreeWithDefaults)
{
    Window window;
    window.Idle(PageKind::Bank, true, false);
    EXPECT_EQ(window.layout, 6);
    window.Idle(PageKind::Bank, true, true);
    EXPECT_EQ(window.layout, 4);
    // The three panes share 900 less the 6 taken by the splitters between them.
    EXPECT_EQ(window.heights.sheet + window.heights.channels + window.heights.help + 6, 900);
    EXPECT_GE(window.heights.help, PaneLayout::MinPaneHeight);
}

TEST(PaneLayout, HeightsAreKeptPerLayoutAcrossSwitches)
{
    Window window;
    window.Idle(PageKind::Bank, true, true);
    window.heights = {300, 350, 244}; // the user drags the splitters
    // This idle records the dragged heights for layout 4 before the page switches away.
    window.Idle(PageKind::Bank, true, true);
    window.Idle(PageKind::Content, false, true);
    const PaneHeights contentWithHelp = window.heights;
    window.heights = {500, 0, 397};
    window.Idle(PageKind::Content, false, true);
    window.Idle(PageKind::Top, false, false);
    window.Idle(PageKind::Bank, true, true);
    // Coming back to layout 4 restores the dragged sheet and help heights rather than defaults.
    EXPECT_EQ(window.heights.sheet, 300);
    EXPECT_EQ(window.heights.help, 244);
    window.Idle(PageKind::Content, false, true);
    EXPECT_EQ(window.heights.help, 397);
    // So the 397 came from the recorded drag, not from the heights layout 2 was first given.
    EXPECT_NE(contentWithHelp.help, 397);
}

TEST(PaneLayout, RememberedHeightsSurviveARestart)
{
    Window before;
    before.Idle(PageKind::Bank, true, true);
    before.heights = {310, 330, 254};
    before.Idle(PageKind::Bank, true, true);

    Window after;
    // The new PaneLayout starts only from what the old one exported.
    after.panes = PaneLayout(before.panes.Remembered());
    after.Idle(PageKind::Top, false, false);
    after.Idle(PageKind::Bank, true, true);
    EXPECT_EQ(after.heights.sheet, 310);
    EXPECT_EQ(after.heights.help, 254);
}

// Small windows and every way into a layout: no pane ever gets a negative height and the panes
// never overflow the right pane.
TEST(PaneLayout, SmallWindowsNeverGetNegativeHeights)
{
    const int rightHeights[] = {0, 1, 50, 89, 90, 120, 183, 184, 400};
    const LayoutCase entries[] = {{PageKind::Bank, true, false, 6}, {PageKind::Bank, true, true, 4},
                                  {PageKind::Content, false, true, 2}, {PageKind::Bank, false, true, 3}};
    for (const int right : rightHeights)
        for (const auto& first : entries)
            for (const auto& then : entries) {
                Window window;
                window.Idle(first.page, first.channels, first.help);
                // The big heights are recorded first and the window shrinks afterwards, so the
                // resize and the later switch must cut them down to fit.
                window.heights = {700, 120, 60}; // remembered from a big window
                window.Idle(first.page, first.channels, first.help);
                window.right = right;
                window.panes.OnMainResize(first.page, window.heights);
                window.Idle(first.page, first.channels, first.help);
                window.Idle(then.page, then.channels, then.help);
                const PaneHeights h = window.heights;
                EXPECT_TRUE(h.sheet >= 0 && h.channels >= 0 && h.help >= 0)
                    << right << " " << first.layout << "->" << then.layout;
                EXPECT_LE(h.sheet + h.channels + h.help, right) << right << " " << first.layout << "->" << then.layout;
            }
}

TEST(PaneLayout, ResizeChoosesTheStretchingPaneAndKeepsLowerPanesAt89)
{
    struct Case {
        PaneHeights before;
        StretchPane stretch;
    };
    // The taller of the channel and help panes stretches, and channels win a tie (200 against
    // 200). When both lower panes are small (80 and 70) the sheet stretches.
    const Case cases[] = {{{300, 80, 70}, StretchPane::Sheet},
                          {{300, 80, 200}, StretchPane::Help},
                          {{300, 200, 80}, StretchPane::Channels},
                          {{300, 200, 200}, StretchPane::Channels}};
    for (const auto& c : cases) {
        Window window;
        window.Idle(PageKind::Bank, true, true);
        const auto plan = window.panes.OnMainResize(PageKind::Bank, c.before);
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->stretch, c.stretch);
        EXPECT_GE(plan->heights.channels, 89);
        EXPECT_GE(plan->heights.help, 89);
        EXPECT_EQ(window.panes.LastApplied(), 0) << "the next idle applies again";
    }
    PaneLayout top{{}};
    top.Choose(PageKind::Top, true, true, 900, {900, 0, 0});
    // A top page has a single pane, so a resize gives no plan and the last applied layout stays 1.
    EXPECT_FALSE(top.OnMainResize(PageKind::Top, {900, 0, 0}));
    EXPECT_EQ(top.LastApplied(), 1);
}

TEST(PaneLayout, HelpPaneWithSheetRestoresOrFallsBackToTwoNinths)
{
    RememberedPanes kept;
    kept.help = 250;
    PaneLayout panes(kept);
    EXPECT_EQ(panes.Choose(PageKind::Content, false, true, 900, {})->heights.help, 250);
    kept.help = 40; // below the splitter minimum
    PaneLayout small(kept);
    const auto plan = small.Choose(PageKind::Content, false, true, 900, {});
    // A remembered help height of 40 is below the minimum, so the fallback is two ninths of the
    // 900-pixel right pane, which is 200.
    EXPECT_EQ(plan->heights.help, 200);
    EXPECT_EQ(plan->heights.sheet, 900 - 200 - PaneLayout::SplitterThickness);
}

} // namespace
