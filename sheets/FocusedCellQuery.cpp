/*
 * Wraps event 12 in two calls: a sheet answers with its cell's address and the bank of its rows,
 * and the asker turns the first answer into an owned copy.
 */
#include "sheets/FocusedCellQuery.h"

#include "base/cmcEvMan.h"

void AnswerFocusedCell(cmcEvMan& events, const cmcCellObj& cell, std::int32_t bank)
{
    events.Answer(EvArg(&cell), bank);
}

std::optional<FocusedCell> RequestFocusedCell(cmcEvMan& events, const void* owner)
{
    const cmcEvAns* answer = events.Request(ev::RequestCurrentCell, EvArg(owner));
    // A missing answer and an answer with a null cell address both mean that no sheet has a
    // focused cell to report.
    if (!answer || answer->first == 0)
        return std::nullopt;
    return FocusedCell{*reinterpret_cast<const cmcCellObj*>(answer->first), answer->second};
}
