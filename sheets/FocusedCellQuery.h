#pragma once
// Event 12: a menu asks which cell is focused in the sheet whose popup menu it serves (owner
// given) or in the focused sheet (owner null). The sheet answers with its cell object itself,
// valid only while the request is delivered; the asker copies it at once. A cell owns its texts
// and font, so a byte copy of it would not be a cell.
#include <optional>

class cmcCellObj;
class cmcEvMan;

void AnswerFocusedCell(cmcEvMan& events, const cmcCellObj& cell);

// A copy of the first answer's cell, or nothing when no sheet answered.
std::optional<cmcCellObj> RequestFocusedCell(cmcEvMan& events, const void* owner);
