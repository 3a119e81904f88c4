/*
 * Runs the warning checks by building each check cell from its text, passing it through HandleCell
 * with no owner, and sorting the cell's argument text by the flags the capsule comes back with.
 * RunWarningCheck first takes the overlay's check list line by line until a line starting with
 * "#", checking each line on bank 0. It then builds and checks one formatted bank-check cell for
 * each bank below CheckedBanks, each on its own bank.
 */
#include "core/WarningCheck.h"

#include "cells/cmcCellObj.h"
#include "core/TreeRules.h"
#include "model/HandleCell.h"
#include "model/cmcCellCapsule.h"
#include "overlay/cmcGTex.h"

namespace {

constexpr const char* CheckList = "GI_WarningCheckList";
constexpr int ListLimit = 1000; // a list without its "#" end stops here

void Check(const std::string& cellText, int bank, WarningMarks& marks)
{
    cmcCellObj cell;
    cell.ParseNext(cellText, nullptr, nullptr);
    cmcCellCapsule capsule;
    capsule.cell = &cell;
    capsule.bank = bank;
    HandleCell(nullptr, capsule, 0);
    // OutOfRange is tested first, so a cell that carries both flags counts only as an error.
    if (capsule.flags & CapsuleFlag::OutOfRange)
        marks.errors.push_back(cell.argumentText);
    else if (capsule.flags & CapsuleFlag::Mismatch)
        marks.warnings.push_back(cell.argumentText);
}

} // namespace

WarningMarks RunWarningCheck(cmcGTex& store, int modelType)
{
    WarningMarks marks;
    // A line starting with "#" ends the list and is not itself checked.
    for (int n = 0; n < ListLimit; ++n) {
        const std::string line = store.Line(CheckList, n);
        if (line.starts_with("#"))
            break;
        Check(line, 0, marks);
    }
    for (int bank = 0; bank < CheckedBanks; ++bank)
        Check(FormatTextAndNumber(treekeys::BankCheck, ModelSuffix(modelType), bank), bank, marks);
    return marks;
}
