#pragma once
// Event 12: a menu asks which cell is focused in the sheet whose popup menu it serves (owner
// given) or in the focused sheet (owner null). The sheet answers with its cell object itself,
// valid only while the request is delivered, and the bank of its rows; the asker copies the cell
// at once. A cell owns its texts and font, so a byte copy of it would not be a cell.
#include <cstdint>
#include <optional>

#include "cells/cmcCellObj.h"

class cmcEvMan;

struct FocusedCell {
    cmcCellObj cell;
    std::int32_t bank = 0;
};

void AnswerFocusedCell(cmcEvMan& events, const cmcCellObj& cell, std::int32_t bank);

// A copy of the first answer, or nothing when no sheet answered.
std::optional<FocusedCell> RequestFocusedCell(cmcEvMan& events, const void* owner);
