#include "sheets/FocusedCellQuery.h"

#include "base/cmcEvMan.h"
#include "cells/cmcCellObj.h"

void AnswerFocusedCell(cmcEvMan& events, const cmcCellObj& cell) { events.Answer(EvArg(&cell), 0); }

std::optional<cmcCellObj> RequestFocusedCell(cmcEvMan& events, const void* owner)
{
    const cmcEvAns* answer = events.Request(ev::RequestCurrentCell, EvArg(owner));
    if (!answer || answer->first == 0)
        return std::nullopt;
    return *reinterpret_cast<const cmcCellObj*>(answer->first);
}
