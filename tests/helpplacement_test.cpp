// Context help near the pointer: centred on it, below it, kept inside the work area.
#include <gtest/gtest.h>

#include "help/HelpPlacement.h"

namespace {

// Starts at the origin, so its far edges are 1280 and 1000.
const ScreenRect WorkArea{0, 0, 1280, 1000};

TEST(HelpPlacement, CentresOnThePointerAndKeepsInsideTheWorkArea)
{
    const struct {
        const char* name;
        ScreenPoint pointer;
        int width;
        int height;
        ScreenPoint expected;
    } cases[] = {
        {"centred below", {640, 300}, 400, 300, {440, 300}},
        {"near the left edge", {100, 300}, 400, 300, {0, 300}},
        {"exactly half the width from the left", {200, 300}, 400, 300, {0, 300}},
        {"above the pointer when the bottom is near", {640, 950}, 400, 300, {440, 650}},
        {"bottom of the work area without room above", {640, 950}, 400, 960, {440, 40}},
        {"room above equal to the height is not enough", {640, 950}, 400, 950, {440, 50}},
        {"pointer below the work area", {640, 1010}, 400, 300, {440, 700}},
        {"moved left at the right edge", {1200, 300}, 400, 300, {880, 300}},
        {"fits to the pixel", {640, 700}, 400, 300, {440, 700}},
    };
    // Each expected point is the window's top-left. x is the pointer less half the width (640 -
    // 200 = 440), pulled inside the edges. y is the pointer, or the pointer less the height when
    // the window would pass 1000 (950 - 300 = 650), or 1000 less the height when the room above is
    // not more than the height (1000 - 960 = 40).
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlaceHelpAtPointer(c.pointer, c.width, c.height, WorkArea), c.expected);
    }
}

} // namespace
