#include "model/CellValue.h"

#include "model/CellEvents.h"
#include "model/CellRequest.h"
#include "model/EveryTextQuery.h"
#include "model/cmcCellCapsule.h"
#include "cells/cmcCellObj.h"

bool EditableValue::Parse(CellRequest&, const std::string&, std::int32_t&)
{
    return false;
}

bool EditableValue::TakePopupResult(CellRequest& request, std::int32_t& value)
{
    const cmcCellCapsule* chosen = request.capsule.parent;
    if (!chosen || !chosen->cell || chosen->cell->cell != ItemCell())
        return false;
    value = chosen->cell->argument;
    return true;
}

bool EditableValue::BeginsValue(std::int32_t) const
{
    return false;
}

Editability EditableValue::Mode(CellRequest&)
{
    return Editability::Editable;
}

int OpenInPlaceEditor(CellRequest& request)
{
    request.capsule.caretStart = 0;
    request.capsule.caretLength = static_cast<std::int32_t>(request.capsule.text.size());
    return CellResult::OpenEditor;
}

void ShowReadOnly(CellRequest& request, Editability mode)
{
    if (mode == Editability::Editable)
        return;
    if (request.capsule.canvas)
        request.capsule.canvas->fontColor = mode == Editability::Restricted ? ColorRestricted : ColorLocked;
    if (mode == Editability::Restricted && request.Interactive() && CellKey::IsPrintable(request.key))
        request.editRestricted = true;
}

namespace {

// More than the longest selection list has items.
constexpr int MaxShownSteps = 256;

// Input and stepping keys; true when the value changed.
bool TakeInput(CellRequest& request, EditableValue& value, std::int32_t& working)
{
    const cmcCellCapsule& capsule = request.capsule;
    switch (capsule.inputKind) {
    case CellInput::Typed: return value.Parse(request, capsule.input, working);
    case CellInput::Popup: return value.TakePopupResult(request, working);
    default: break;
    }
    if (!request.Interactive())
        return false;
    if (request.key == CellKey::Space || request.key == CellKey::Backspace) {
        working = value.Step(request, working, request.key == CellKey::Space ? +1 : -1);
        return true;
    }
    return false;
}

// Enter opens the family's editor; a character that can begin a value opens the in-place editor
// holding just that character.
void TakeEditorKey(CellRequest& request, EditableValue& value, std::int32_t working)
{
    cmcCellCapsule& capsule = request.capsule;
    if (capsule.inputKind != CellInput::None || !request.Interactive())
        return;
    if (request.key == CellKey::Enter) {
        request.result = value.OpenEditor(request, working);
    } else if (request.key != CellKey::Space && CellKey::IsPrintable(request.key) &&
               value.BeginsValue(request.key)) {
        capsule.text = std::string(1, static_cast<char>(request.key));
        capsule.caretStart = 1;
        capsule.caretLength = 0;
        request.result = CellResult::OpenEditor;
    }
}

// The texts of the value and of the values it steps to, one a line, until the steps come back
// round or stand still; a number that steps on without end is cut off.
std::string EveryText(CellRequest& request, EditableValue& value, std::int32_t start)
{
    std::string lines = value.Format(request, start);
    std::int32_t at = start;
    for (int step = 0; step < MaxShownSteps; ++step) {
        const std::int32_t next = value.Step(request, at, +1);
        if (next == start || next == at)
            break;
        lines += '\n' + value.Format(request, next);
        at = next;
    }
    return lines;
}

} // namespace

void RunValueProtocol(CellRequest& request, EditableValue& value)
{
    std::int32_t working = value.Read(request);
    if (AsksEveryText(request.capsule)) {
        request.capsule.text = EveryText(request, value, working);
        return;
    }
    const Editability mode = value.Mode(request);
    if (mode != Editability::Editable) {
        ShowReadOnly(request, mode);
        request.capsule.text = value.Format(request, working);
        return;
    }
    if (TakeInput(request, value, working)) {
        value.Write(request, working);
        // Show what the image now holds, which may differ from what was asked for.
        working = value.Read(request);
        NotifyChannelViews(request, ChannelChange::Value);
        request.scope |= value.ChangeScope();
    }
    request.capsule.text = value.Format(request, working);
    TakeEditorKey(request, value, working);
}
