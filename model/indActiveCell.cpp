/*
 * Each request fills a capsule and passes it to HandleCell with this object as context. The answer
 * is then read back from the same capsule: the handler's result, its text or its flags.
 */
#include "model/indActiveCell.h"

#include "cells/cmcCellObj.h"
#include "model/BankQueries.h"
#include "model/CellServices.h"
#include "model/HandleCell.h"
#include "model/cmcCellCapsule.h"
#include "model/cmcEeprom.h"

std::int32_t indActiveCell::Run(cmcCellCapsule& capsule, cmcCellObj& cell, std::int32_t key)
{
    capsule.cell = &cell;
    capsule.key = key;
    return HandleCell(this, capsule, 0);
}

std::int32_t indActiveCell::RunCell(cmcCellObj& cell, std::int32_t key)
{
    cmcCellCapsule capsule;
    return Run(capsule, cell, key);
}

std::string indActiveCell::CellText(cmcCellObj& cell, std::int32_t key)
{
    cmcCellCapsule capsule;
    Run(capsule, cell, key);
    return capsule.text;
}

CellMarkPair indActiveCell::CellMarks(std::uint32_t category, std::uint32_t cell, std::int32_t index)
{
    cmcCellObj probe;
    probe.category = category;
    probe.cell = cell;
    probe.argument = index;
    cmcCellCapsule capsule;
    // The bank is derived from the current image and the index, so the marks are judged on the
    // bank holding that entry.
    capsule.bank = BankOfIndex(Cells::Controller().CurrentImage().Data(), index);
    Run(capsule, probe, CellKey::None);
    // Only the Mismatch and OutOfRange flags are read; any other flags the handler sets are
    // dropped.
    return {(capsule.flags & CapsuleFlag::Mismatch) != 0, (capsule.flags & CapsuleFlag::OutOfRange) != 0};
}
