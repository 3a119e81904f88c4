#pragma once
// Texts at fixed places of the image: display texts in the radio's characters (edited in place
// in their escaped form), the clone password and the clone comments.
#include <cstdint>
#include <span>

class CellBehaviours;
struct CellRequest;

void AddTextCells(CellBehaviours& behaviours);

// A space-padded text of radio characters: typed text fills `bytes`, the cell shows the
// editable form without trailing spaces, and Enter, Backspace or a character opens the in-place
// editor. True when the text was written.
bool EditRadioText(CellRequest& request, std::span<std::uint8_t> bytes);
