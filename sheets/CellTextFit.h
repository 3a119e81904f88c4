#pragma once
// The size a fitted column or row takes from its cell's text: the text's widest line and its
// lines' heights, with a margin that grows with the device's dots per screen pixel.
#include <string_view>
#include <vector>

// Added to the text height of an "H" cell: the top page and the list sheets fit tighter.
constexpr double FitHeightAdditionNormal = 2.5;
constexpr double FitHeightAdditionTight = 0.5;

// The lines of a cell's text, split at line feeds; an empty text is one empty line.
std::vector<std::string_view> CellTextLines(std::string_view text);

// `scale`: printer dots per screen pixel (1 on screen).
int FittedWidth(int textWidth, double scale);
int FittedHeight(int textHeight, double scale, double addition);
