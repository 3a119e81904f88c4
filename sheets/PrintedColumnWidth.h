#pragma once
// Column widths the user saved on screen, carried to a printer or the preview's page bitmap. A
// saved width was set against the screen font at the user's font-size percentage; on paper it
// follows the print font and the device's resolution, and it never widens a column beyond the
// width the column was built with there.

// The factor a saved width is multiplied by: the print font's points over the screen font's
// ten, the device's dots per screen pixel, and the user's font-size percentage undone (in
// sixteenths, as whole numbers).
double PrintedWidthFactor(int fontPoints, int deviceDpi, int screenPpi, int fontSizePercentage);

// The saved width scaled and rounded, at most `builtWidth`.
int PrintedColumnWidth(int savedWidth, int builtWidth, double factor);
