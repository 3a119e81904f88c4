/*
 * Computes the Mismatch and OutOfRange flags of check cells. For each check cell, Checks() lists
 * runs of source cells to evaluate over a range of indexes for given models. On a passive request,
 * CheckBehaviour resolves each run's range, either fixed or the capsule's bank. RunSets then asks
 * indActiveCell for each source cell's marks, and the run's flag is set on the capsule as soon as
 * one cell carries it.
 */
#include "model/CheckCells.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "cells/cmcCellObj.h"
#include "model/BankQueries.h"
#include "model/CellBehaviours.h"
#include "model/CellRequest.h"
#include "model/MemoryMap.h"
#include "model/ModelType.h"
#include "model/indActiveCell.h"

namespace {

// One bit per ModelType as built by Only; this mask covers model values 0 to 3.
constexpr unsigned AllModels = 0xF;

constexpr unsigned Only(ModelType model)
{
    return 1u << static_cast<unsigned>(model);
}

// Source cells run on the indexes first ... last; `mark` is the mark they pass on.
struct CheckRun {
    unsigned models;
    std::uint32_t category;
    std::vector<std::uint32_t> cells;
    int first;
    int last;
    std::uint8_t mark;
};

struct CheckCell {
    std::uint32_t cell;
    std::vector<CheckRun> runs;
};

constexpr int BankRun = -1;  // the indexes of the capsule's bank
constexpr int UserTones = 15;
constexpr int OwnIdGroups = 8;
constexpr int MdcSelfIds = 5;

// Built once on first use; AddCheckCells and CheckBehaviour read the same list, so the ids
// registered are exactly the ids searched.
const std::vector<CheckCell>& Checks()
{
    using namespace CapsuleFlag;
    static const std::vector<CheckCell> checks = {
        {CL_Check_Mch,
         {{Only(ModelType::VeltPmr), CT_Mch_Check, {CL_Mch_WNM_Pmr, CL_Mch_Moni_Pmr}, BankRun, BankRun, Mismatch},
          {Only(ModelType::VeltPmr), CT_Mch_Check, {CL_Mch_Sel_Pmr, CL_Mch_Call_Pmr, CL_Mch_PTT_Pmr}, BankRun, BankRun, OutOfRange},
          {Only(ModelType::Pmr), CT_Mch_Check, {CL_Mch_WNM_Pmr}, BankRun, BankRun, Mismatch}}},
        {CL_Check_User_Tone_Encode, {{AllModels, CT_UserTone, {CL_UTone_Dec_Low, CL_UTone_Dec_High}, 0, UserTones - 1, Mismatch}}},
        {CL_Check_Msk_IdRange, {{Only(ModelType::VeltPmr), CT_Null, {CL_Msk_AdrRange_Killer}, 0, 0, OutOfRange}}},
        {CL_Check_Msk_OwnIdGroup, {{Only(ModelType::VeltPmr), CT_MSK_IdGroup, {CL_Msk_IdGroup_Adr}, 0, OwnIdGroups - 1, OutOfRange}}},
        {CL_Check_Msk_Config,
         {{Only(ModelType::VeltPmr), CT_Null, {CL_Msk_Cfg_Status_FixBaseId, CL_Msk_Cfg_Gps_FixBaseId}, 0, 0, OutOfRange}}},
        {CL_Check_Mdc_SelfID, {{AllModels, CT_Null, {CL_Mdc_General_Self_Id}, 0, MdcSelfIds - 1, Mismatch}}},
        {CL_Check_Common_Mdc_SelfID, {{AllModels, CT_Null, {CL_Comm_Msk_Mdc_SelfID}, 0, 0, Mismatch}}},
    };
    return checks;
}

bool RunSets(const CheckRun& run, int first, int last, const std::uint8_t* image)
{
    indActiveCell runner;
    for (int index = first; index <= last; ++index) {
        // Slots of the bank that hold no channel show no options, so they mark nothing.
        if (run.category == CT_Mch_Check && !ChannelInUse(image, index))
            continue;
        for (const std::uint32_t cell : run.cells) {
            // Stops at the first index and cell whose marks include the run's mark; marks of the
            // other kind are ignored.
            const CellMarkPair marks = runner.CellMarks(run.category, cell, index);
            if ((run.mark == CapsuleFlag::Mismatch && marks.mismatch) || (run.mark == CapsuleFlag::OutOfRange && marks.outOfRange))
                return true;
        }
    }
    return false;
}

void CheckBehaviour(CellRequest& request)
{
    // Only passive requests, with no key and no input, gather marks.
    if (request.key != CellKey::None || request.capsule.inputKind != CellInput::None)
        return;
    const std::uint32_t id = request.cell.cell;
    // Always found, because only ids from Checks() are registered with this behaviour.
    const CheckCell& check = *std::find_if(Checks().begin(), Checks().end(), [id](const CheckCell& c) { return c.cell == id; });
    const int bank = request.capsule.bank;
    const bool bankExists = bank >= 0 && bank < MemMap::Banks;
    for (const CheckRun& run : check.runs) {
        // Runs for other models are skipped, and so are runs whose mark the capsule already
        // carries, so once a flag is set later runs with the same flag are not evaluated.
        if (!(run.models & (1u << request.model)) || (request.capsule.flags & run.mark))
            continue;
        const bool bankRun = run.first == BankRun;
        if (bankRun && !bankExists)
            continue;
        const int first = bankRun ? BankFirst(request.image, bank) : run.first;
        // A bank run covers the bank's channels, e.g. first 40 and size 10 give 40..49; an empty
        // bank gives last = first - 1, so RunSets loops over nothing.
        const int last = bankRun ? first + BankSize(request.image, bank) - 1 : run.last;
        if (RunSets(run, first, last, request.image))
            request.capsule.flags |= run.mark;
    }
}

} // namespace

void AddCheckCells(CellBehaviours& behaviours)
{
    for (const CheckCell& check : Checks())
        behaviours.Add(check.cell, CheckBehaviour);
}
