#pragma once
// A full single-bank channel sheet for demos and benchmarks: a heading row, a channel number
// column and 240 rows of 34 bound, selectable cells, with the looks the overlays give them.
#include <memory>

#include "support/ui/SampleSheet.h"

constexpr int ChannelSheetCols = 35;
constexpr int ChannelSheetRows = 241;

std::unique_ptr<SampleSheet> MakeChannelSheet(cuiGrid& grid);
