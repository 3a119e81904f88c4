#pragma once
// The "Cloning" progress bar: 32 cells, each a run of columns with a one-column gap, filled in
// proportion to the data bytes moved so far.

constexpr int ProgressCells = 32;

// Cells filled: transferred * 33 / total, so that all 32 are filled once 32/33 of the bytes
// have moved; 0 while the total is 0.
int ProgressFilledCells(long long transferred, long long total);

// Width of one cell, gap included, in a box `boxWidth` pixels wide.
inline int ProgressCellWidth(int boxWidth)
{
    return (boxWidth + 1) / ProgressCells;
}
