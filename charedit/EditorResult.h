#pragma once
// How the character editors hand their result back to the cell that opened them: a popup
// result on their copy of the opening capsule, with the text as its input.
#include <cstdint>
#include <string>

#include "model/cmcCellCapsule.h"

// A copy of the opening capsule that outlives the request that opened the editor: the
// rectangle, canvas and parent lived only as long as that request.
cmcCellCapsule KeptOpening(const cmcCellCapsule& opening);

// Runs the cell handler (notify 1) on `opening` and returns its result.
std::int32_t DeliverEditorResult(cmcCellCapsule& opening, const std::string& input);
