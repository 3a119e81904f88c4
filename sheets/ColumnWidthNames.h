#pragma once
// Saved column widths: which sheets keep them, under what registry name, and the bounds every
// width is held to.
#include <string>
#include <vector>

class cmcGTex;

constexpr int MinColumnWidth = 10;
constexpr int MaxColumnWidth = 650;

// The registry names of "GI_CellWidthRegList" ("sheet name:registry name" lines), in order.
std::vector<std::string> WidthRegistryNames(cmcGTex& store);
// The registry name of the sheet, or empty when it keeps no widths.
std::string WidthRegistryName(cmcGTex& store, const std::string& sheetName);

// At least MinColumnWidth, at most `room` and MaxColumnWidth.
int ClampColumnWidth(int width, int room = MaxColumnWidth);
