/*
 * HandleCell is the entry point for every cell call. It builds a CellRequest, fills in the model
 * flags, record kind and row range, clears the capsule's output and loads the record. It then
 * runs, in order, the cell command, row preparation, the cell behaviour and Finish. A depth
 * counter tracks nested calls, so only the outermost call ends the user's action.
 */
#include "model/HandleCell.h"

#include <string>

#include "base/Globals.h"
#include "cells/cmcCellObj.h"
#include "model/BankQueries.h"
#include "model/CategoryKind.h"
#include "model/CellBehaviours.h"
#include "model/CellCommands.h"
#include "model/CellEvents.h"
#include "model/CellRequest.h"
#include "model/InertCells.h"
#include "model/ModelType.h"
#include "model/RowPreparation.h"
#include "model/UnplacedCells.h"
#include "overlay/cmcGTex.h"

namespace {

// Handler calls in progress: an action may run others (a popup's choice, a jump), and only the
// outermost one ends the user's action.
int depth = 0;

void SetModel(CellRequest& request)
{
    const ModelType m = ModelOf(request.controller.ModelVariant());
    request.model = static_cast<int>(m);
    request.lmr = m == ModelType::Lmr;
    request.pmr = m == ModelType::Pmr;
    request.veltPmr = m == ModelType::VeltPmr;
    request.rIva446 = m == ModelType::RIva446;
    // Several banks are assumed when bank 1 has any entries.
    request.multiBank = BankSize(request.image, 1) > 0;
}

// The bank is the caller's: a bank page's, the memory channel window's, or the one a check or a
// table runs for; the row is the cell's argument.
void FindRowRange(CellRequest& request)
{
    request.bank = request.capsule.bank;
    request.bankFirst = BankFirst(request.image, request.bank);
    request.bankLast = BankLast(request.image, request.bank);
    request.bankSize = BankSize(request.image, request.bank);
    // With bankLast 9, index 10 is the new-channel row; in an empty bank every index is.
    request.newRow = request.bankSize == 0 || request.index > request.bankLast;
}

void Dispatch(CellRequest& request)
{
    const std::uint32_t cell = request.cell.cell;
    // A command or row preparation that marked the request handled skips the behaviour.
    if (request.handled || IsInertCell(cell))
        return;
    if (IsUnplacedCell(cell))
        ShowUnplacedCell(request);
    else if (const CellBehaviour behaviour = Cells::Behaviours().Find(cell))
        behaviour(request);
    else
        request.capsule.text = std::to_string(static_cast<std::int32_t>(cell)) + " *Yet*";
}

void Finish(CellRequest& request, int notify, bool acted)
{
    // Cells that hold a record always redraw their own index.
    if (request.kind != RecordKind::None)
        request.scope |= RedrawScope::SameIndex;
    cmcCellCapsule& capsule = request.capsule;
    // A redraw happens only when notify is 1 and something is in scope.
    if (notify == 1 && request.scope != 0 && capsule.redraw)
        capsule.redraw(capsule.redrawData, request.scope);
    if (acted) {
        request.controller.RequestWarningCheck();
        if (depth == 1)
            request.controller.ActionEnded({request.cell.category, request.cell.cell, request.cell.argument});
    }
    if (request.editRestricted)
        ShowStatusAlert(Globals::Lang().Line("GI_Botttom_EditRestrected", 0));
}

} // namespace

std::int32_t HandleCell(void*, cmcCellCapsule& capsule, int notify)
{
    if (!capsule.cell)
        return CellResult::Nothing;
    // The call counts as an action when it carries a key, input or a command. Plain drawing calls
    // do not.
    const bool acted = capsule.key != CellKey::None || capsule.inputKind != CellInput::None ||
                       capsule.command != CellCommand::None;

    // The guard lowers depth again on every return path.
    struct Depth {
        Depth() { ++depth; }
        ~Depth() { --depth; }
    } nested;
    CellRequest request(capsule, Cells::Controller());
    SetModel(request);
    request.kind = RecordKindOfCategory(request.cell.category, request.model);
    request.index = request.cell.argument;
    FindRowRange(request);

    // Output is cleared first, so each behaviour starts from empty text and no marks.
    capsule.text.clear();
    capsule.flags &= static_cast<std::uint8_t>(~CapsuleFlag::Marks);
    capsule.markReason.clear();
    if (request.kind != RecordKind::None)
        request.record.LoadRecord(request.kind, request.index);

    capsule.jumpCategory = static_cast<std::int32_t>(request.cell.category);
    capsule.jumpCell = static_cast<std::int32_t>(request.cell.cell);
    capsule.jumpIndex = request.index;
    // EnterAlias is folded into Enter, so behaviours test for one key.
    request.key = capsule.key == CellKey::EnterAlias ? CellKey::Enter : capsule.key;

    RunCellCommand(request);
    PrepareRow(request);
    Dispatch(request);
    Finish(request, notify, acted);
    return request.result;
}
