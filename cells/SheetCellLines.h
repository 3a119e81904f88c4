#pragma once
// The "_Cells" entry of an overlay sheet: its lines, from line 0 up to the first line that
// begins with "#", and the cells of one line. Sheets and the value-text cache read sheets the
// same way through these.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "cells/CellCounters.h"

class cmcCellObj;
class cmcGTex;

std::vector<std::string> ReadCellLines(cmcGTex& store, const std::string& sheet);

// The number of cells on `line`; nothing is parsed, so `counters` stay as they are.
int CountLineCells(std::string_view line, CellCounters* counters, const cmcCellObj* model);

// Parses the cells of `line` one after another (with `counters` and `model`), each into the
// object `cellAt` gives for its column; returns the number of cells.
int ParseCellRow(std::string_view line, CellCounters* counters, const cmcCellObj* model,
                 const std::function<cmcCellObj&(std::int32_t column)>& cellAt);
