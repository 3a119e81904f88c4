#include "model/indActiveCell.h"

#include "cells/cmcCellObj.h"
#include "model/BankQueries.h"
#include "model/CellServices.h"
#include "model/HandleCell.h"
#include "model/cmcCellCapsule.h"
#include "model/cmcEeprom.h"

std::int32_t indActiveCell::RunCell(cmcCellObj& cell, std::int32_t key)
{
    cmcCellCapsule capsule;
    capsule.cell = &cell;
    capsule.key = key;
    return HandleCell(this, capsule, 0);
}

std::string indActiveCell::CellText(cmcCellObj& cell, std::int32_t key)
{
    cmcCellCapsule capsule;
    capsule.cell = &cell;
    capsule.key = key;
    HandleCell(this, capsule, 0);
    return capsule.text;
}

CellMarkPair indActiveCell::CellMarks(std::uint32_t category, std::uint32_t cell, std::int32_t index)
{
    cmcCellObj probe;
    probe.category = category;
    probe.cell = cell;
    probe.argument = index;
    cmcCellCapsule capsule;
    capsule.cell = &probe;
    capsule.bank = BankOfIndex(Cells::Controller().CurrentImage().Data(), index);
    HandleCell(this, capsule, 0);
    return {(capsule.flags & CapsuleFlag::Mismatch) != 0, (capsule.flags & CapsuleFlag::OutOfRange) != 0};
}
