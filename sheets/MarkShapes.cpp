/*
 * Builds the printed marks' outlines from the mark size alone. Integer division is used
 * throughout, so each part scales with the box and rounds down.
 */
#include "sheets/MarkShapes.h"

std::array<MarkPoint, 12> CrossMark(int size)
{
    const int i = size;
    const int m = size / 8;
    const int h = size / 2;
    // The twelve corners go clockwise round the cross. Each arm ends in two points m in from a box
    // corner, and the arms meet at four points m from the centre.
    return {{{m, 0}, {h, h - m}, {i - m - 1, 0}, {i - 1, m}, {h + m, h}, {i - 1, i - m - 1},
             {i - m - 1, i - 1}, {h, h + m}, {m, i - 1}, {0, i - m - 1}, {h - m, h}, {0, m}}};
}

WarningMark WarningSign(int size)
{
    const int i = size;
    const int h = size / 2;
    const int top = i / 8;
    const int foot = i / 10;
    WarningMark mark;
    mark.triangle = {{{h, 0}, {i - 1, i - 1}, {0, i - 1}}};
    mark.outlineWidth = i / 16 + 1;
    mark.bar = {{{h - top, i / 3}, {h + top, i / 3}, {h + foot, 2 * i / 3}, {h - foot, 2 * i / 3}}};
    mark.dotTop = 3 * i / 4;
    mark.dotSize = i / 6;
    return mark;
}

int PrintedMarkTop(int bottom, int size)
{
    // For example, with bottom 100 and size 16, the box starts at 100 − 16 − 2 = 82.
    return bottom - size - size / 8;
}
