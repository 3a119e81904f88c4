/*
 * Checks where windows are put: centred over another window, beside a grid cell, moved back onto a
 * monitor, and fitted inside a work area. Rectangles are given as left, top, right, bottom. Each
 * case is compared with a worked result, which is a top-left point or, for FitInside, the whole
 * rectangle.
 */
#include <gtest/gtest.h>

#include "base/Placement.h"
#include "base/WindowFit.h"

namespace {
const ScreenRect Work{0, 0, 1920, 1040};
}

TEST(Placement, CenterOverHoldsTheWindowInsideTheWorkArea)
{
    struct Case {
        const char* name;
        ScreenRect other;
        int width, height;
        ScreenPoint expected;
    } cases[] = {
        {"centred", {100, 100, 501, 401}, 200, 100, {200, 200}},
        {"odd difference truncates", {0, 0, 101, 101}, 50, 50, {25, 25}},
        {"larger than the owner truncates toward zero", {500, 500, 601, 601}, 201, 201, {450, 450}},
        {"past the right edge moves left", {1800, 100, 1920, 300}, 400, 100, {1520, 150}},
        {"before the left edge moves right", {-300, 100, -100, 300}, 100, 100, {0, 150}},
        {"past the bottom moves up", {100, 1000, 300, 1100}, 100, 200, {150, 840}},
        {"taller than the work area keeps its top inside", {0, 0, 100, 100}, 100, 2000, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In the first case the owner is 401 × 301, so x = 100 + (401 − 200) / 2 = 200 and y =
        // 200. Past the right edge, x would be 1660 and is pulled back to 1920 − 400 = 1520. A
        // 2000-high window would start at −950, and it keeps its top at 0.
        EXPECT_EQ(CenterOver(c.width, c.height, c.other, Work), c.expected);
    }
}

TEST(Placement, NextToCellPrefersBelowThenAboveThenTheBottom)
{
    struct Case {
        const char* name;
        ScreenRect cell;
        int width, height;
        ScreenPoint expected;
    } cases[] = {
        {"below, 8 px right", {100, 100, 200, 120}, 150, 300, {108, 120}},
        {"no room below: above", {100, 900, 200, 920}, 150, 300, {108, 600}},
        {"room neither below nor above: bottom of the work area", {100, 200, 200, 220}, 150, 900, {108, 140}},
        {"too far right: moved left", {1850, 100, 1900, 120}, 150, 300, {1770, 120}},
        {"at the bottom and too far right: left of the cell", {1850, 200, 1900, 220}, 150, 900, {1700, 140}},
        {"at the bottom, too far right, no room on the left", {100, 200, 1900, 220}, 1850, 900, {70, 140}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The window goes 8 px right of the cell and under it (120), else above it (900 − 300 =
        // 600), else on the work area's bottom (1040 − 900 = 140). Too far right, it moves to 1920
        // − 150 = 1770, or at the bottom beside the cell to 1850 − 150 = 1700, and failing that to
        // 1920 − 1850 = 70.
        EXPECT_EQ(PlaceNextToCell(c.cell, c.width, c.height, Work), c.expected);
    }
}

TEST(Placement, CornersMoveOntoTheNearestMonitor)
{
    // Two monitors side by side; the window saved on a third monitor that is gone.
    const ScreenRect left{0, 0, 1920, 1040};
    const ScreenRect right{1920, 0, 3840, 1040};
    // Only x picks the monitor, so the window at 4000 lands on the right one and ends at 3840 −
    // 800 = 3040.
    auto workAreaOf = [&](int x, int) { return x < 1920 ? left : right; };

    EXPECT_EQ(KeepCornersInside({4000, 200, 4800, 800}, workAreaOf), (ScreenPoint{3040, 200}));
    EXPECT_EQ(KeepCornersInside({100, -50, 900, 500}, workAreaOf), (ScreenPoint{100, 0}));
    EXPECT_EQ(KeepCornersInside({100, 100, 900, 700}, workAreaOf), (ScreenPoint{100, 100}));
}

TEST(Placement, AWindowOpensInsideTheWorkArea)
{
    const ScreenRect screen{0, 0, 1280, 970}; // a 1000-pixel-high screen less its panel
    struct Case {
        const char* name;
        ScreenRect frame;
        ScreenRect expected;
    } cases[] = {
        {"inside stays", {100, 100, 600, 500}, {100, 100, 600, 500}},
        {"higher than the screen shrinks to its height", {0, 0, 900, 1180}, {0, 0, 900, 970}},
        {"higher and lower down shrinks and moves up", {200, 150, 1100, 1330}, {200, 0, 1100, 970}},
        {"wider than the screen shrinks to its width", {50, 10, 1450, 510}, {0, 10, 1280, 510}},
        {"past the bottom right moves back", {1000, 800, 1400, 1000}, {880, 770, 1280, 970}},
        {"before the top left moves on", {-40, -30, 460, 370}, {0, 0, 500, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A 1180-high frame shrinks to 970 at top 0, and a 400 × 200 frame at 1000, 800 moves back
        // to 880, 770.
        const ScreenRect fitted = FitInside(c.frame, screen);
        EXPECT_EQ((ScreenPoint{fitted.left, fitted.top}), (ScreenPoint{c.expected.left, c.expected.top}));
        EXPECT_EQ((ScreenPoint{fitted.right, fitted.bottom}), (ScreenPoint{c.expected.right, c.expected.bottom}));
    }
}
