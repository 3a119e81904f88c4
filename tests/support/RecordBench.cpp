/*
 * Sets up the cell test bench for record commands on one model and runs popup-menu commands and
 * item queries against it as the sheet would. The document image and the service's blank image are
 * both built from the model, and the blank one also gets its defaults unpacked.
 */
#include "support/RecordBench.h"

#include "model/CellFamilies.h"
#include "model/ImagePacking.h"
#include "model/InitialImage.h"
#include "sheets/MenuItemState.h"

RecordBench::RecordBench(int model)
{
    bench.controller.model = model;
    BuildInitialImage(bench.controller.image, model);
    BuildInitialImage(service.blank, model);
    UnpackDefaults(service.blank);
    AddCellFamilies(bench.behaviours);
    // The record commands, wired to this bench's service, are installed before Reinstall runs,
    // which comes last.
    bench.services.records = &commands;
    bench.Reinstall();
}

cmcCellCapsule RecordBench::Run(std::int32_t command, std::uint32_t category, int row, int first, int last)
{
    cmcCellObj cell = CellTestBench::Cell(category, CL_Null, row);
    cmcCellCapsule capsule = bench.Action(cell);
    capsule.command = command;
    // A selection is marked only when last is non-negative; otherwise the command acts on the row
    // alone.
    if (last >= 0) {
        capsule.selectionFlags = 1;
        capsule.selectionFirst = first;
        capsule.selectionLast = last;
    }
    bench.Act(capsule);
    // cell lives only inside Run, so the capsule returned must not point at it.
    capsule.cell = nullptr;
    return capsule;
}

bool RecordBench::ItemDisabled(std::uint32_t item, std::uint32_t category, int row)
{
    cmcCellObj sheetCell = CellTestBench::Cell(category, CL_Null, row);
    cmcCellCapsule parent;
    parent.cell = &sheetCell;
    parent.bank = bench.bank;
    cmcCellObj menuItem = CellTestBench::Cell(CT_PopupMenu, item);
    // The parent capsule gives the query the sheet cell and the bench's current bank; disabled is
    // simply not enabled.
    return !QueryItemState(menuItem, &parent).enabled;
}

void RecordBench::ClearMessages()
{
    // Clears the message records only: copied, outsidePastes and the queued answers are kept.
    service.asked.clear();
    service.errors.clear();
    service.notices.clear();
    service.namedRows.clear();
    bench.log.clear();
}
