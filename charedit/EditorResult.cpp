/*
 * Copies an opening capsule without its short-lived pointers, and feeds an editor's text back
 * through the cell handler as a popup result from a Flex0 cell.
 */
#include "charedit/EditorResult.h"

#include "cells/CellIds.h"
#include "cells/cmcCellObj.h"
#include "model/HandleCell.h"
#include "model/cmcCellCapsule.h"

cmcCellCapsule KeptOpening(const cmcCellCapsule& opening)
{
    cmcCellCapsule kept = opening;
    kept.rect = nullptr;
    kept.canvas = nullptr;
    kept.parent = nullptr;
    return kept;
}

std::int32_t DeliverEditorResult(cmcCellCapsule& opening, const std::string& input)
{
    // The Flex0 result cell and its capsule live in this stack frame, so HandleCell must be
    // finished with them before this function returns.
    cmcCellObj resultCell;
    resultCell.cell = Flex0;
    cmcCellCapsule result;
    result.cell = &resultCell;
    cmcCellCapsule delivery = opening;
    delivery.parent = &result;
    delivery.inputKind = CellInput::Popup;
    delivery.key = CellKey::None;
    delivery.input = input;
    return HandleCell(nullptr, delivery, 1);
}
