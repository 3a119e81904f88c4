#pragma once
// The marks as printed: drawn shapes instead of the screen's images, so that they scale with
// the paper. Points are relative to the mark's box of size × size.
#include <array>
#include <vector>

struct MarkPoint {
    int x = 0;
    int y = 0;
    bool operator==(const MarkPoint&) const = default;
};

// The second mark (a value out of range): a diagonal cross of arms ⌊size / 8⌋ wide.
std::array<MarkPoint, 12> CrossMark(int size);

// The first mark (inconsistent with another setting): a warning sign.
struct WarningMark {
    std::array<MarkPoint, 3> triangle; // filled white, outlined black
    int outlineWidth = 1;
    std::array<MarkPoint, 4> bar;      // black: wide at the top, narrow at the bottom
    int dotTop = 0;                    // black dot under the bar, centred
    int dotSize = 0;
};
WarningMark WarningSign(int size);

// The printed mark's box: its top edge for a cell whose bottom pixel row is `bottom`.
int PrintedMarkTop(int bottom, int size);
