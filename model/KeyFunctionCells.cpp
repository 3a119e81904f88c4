/*
 * Gives each key-assignment cell a list value over one image byte, taken from the conventional or
 * the shifted table by key position. Format adds the scrambler port and a high/low suffix read
 * from other image bytes. Picking a function in the popup can open follow-up lists, first for the
 * port and then for the high/low option, and each later pick writes its own byte. Setting a
 * conventional key to shift also writes shift into its shifted byte, which locks the shifted cell.
 * AddKeyFunctionCells registers one handler for every key cell; the handler finds the cell's entry
 * and runs the shared value protocol.
 */
#include "model/KeyFunctionCells.h"

#include <algorithm>
#include <optional>
#include <string>

#include "base/EventNumbers.h"
#include "base/Globals.h"
#include "base/cmcEvMan.h"
#include "cells/cmcCellObj.h"
#include "model/CellBehaviours.h"
#include "model/CellRequest.h"
#include "model/ListValue.h"
#include "model/MemoryMap.h"
#include "model/cmcEeprom.h"

namespace {

constexpr std::int32_t ShiftCode = 'Z';  // the key acts as shift: its shifted function is fixed
constexpr std::int32_t ScramblerCode = 'I';
constexpr int OptionKey = 8;
// The low two bits of the scrambler port byte, so the port reads as 0 to 3.
constexpr ImageField PortField{MemMap::ScramblerPort, 0, 3};

const char* const PortList = "GI_Sheet_Sel_KDisp_ScrmOpt_Port";
const char* const HighLowList = "GI_Sheet_Sel_KDisp_KeyOpt_HL";

struct KeyCell {
    std::uint32_t cell;
    int position;
    bool shifted = false;
    bool pmr446 = false;  // the PMR446 page: its own lists for painting
};

// The PMR446 cells are not shifted, so they edit the same bytes as the conventional cells at
// positions 6, 8, 14 and 15; only their lists differ.
const KeyCell Keys[] = {
    {CL_KDisp_Key_Conv_LeftUp, 0}, {CL_KDisp_Key_Conv_LeftDn, 1}, {CL_KDisp_Key_Conv_P0, 2},
    {CL_KDisp_Key_Conv_P1, 3}, {CL_KDisp_Key_Conv_P2, 4}, {CL_KDisp_Key_Conv_P3, 5},
    {CL_KDisp_Key_Conv_RightUp, 6}, {CL_KDisp_Key_Conv_RightDn, 7}, {CL_KDisp_Key_Conv_Opf1, 8},
    {CL_KDisp_Key_Conv_Upper, 14}, {CL_KDisp_Key_Conv_Lower, 15},
    {CL_KDisp_Key_Shift_LeftUp, 0, true}, {CL_KDisp_Key_Shift_LeftDn, 1, true}, {CL_KDisp_Key_Shift_P0, 2, true},
    {CL_KDisp_Key_Shift_P1, 3, true}, {CL_KDisp_Key_Shift_P2, 4, true}, {CL_KDisp_Key_Shift_P3, 5, true},
    {CL_KDisp_Key_Shift_RightUp, 6, true}, {CL_KDisp_Key_Shift_RightDn, 7, true}, {CL_KDisp_Key_Shift_Opf1, 8, true},
    {CL_KDisp_Key_Shift_Upper, 14, true}, {CL_KDisp_Key_Shift_Lower, 15, true},
    {CL_KDisp_Key_Pmr446_RightUp, 6, false, true}, {CL_KDisp_Key_Pmr446_Opf1, 8, false, true},
    {CL_KDisp_Key_Pmr446_Upper, 14, false, true}, {CL_KDisp_Key_Pmr446_Lower, 15, false, true},
};

ImageField CodeField(int position, bool shifted)
{
    // The whole byte at the table base plus position, e.g. shifted position 14 is
    // ShiftedKeyFunctions + 14.
    return {(shifted ? MemMap::ShiftedKeyFunctions : MemMap::KeyAssignments) + position, 0, 0xFF};
}

// The bit of the option byte that holds the high/low option of `code`, if it has one.
std::optional<unsigned> OptionBit(std::int32_t code, std::int32_t port)
{
    // '0' and '3' share bit 5, '1' and '4' share bit 6, and '2' and '5' share bit 7; the scrambler
    // uses its port's bit, and ports 2 and 3 both take bit 7.
    switch (code) {
    case '0': case '3': return 5;
    case '1': case '4': return 6;
    case '2': case '5': return 7;
    case ScramblerCode: return port == 0 ? 5u : port == 1 ? 6u : 7u;
    default: return std::nullopt;
    }
}

bool AlwaysLow(std::int32_t code)
{
    // Codes whose character is in this string have no option bit but are always shown with " /L".
    return std::string_view("697:8;").find(static_cast<char>(code)) != std::string_view::npos;
}

std::string KeyList(const CellRequest& request, const KeyCell& key)
{
    std::string list;
    if (key.pmr446) {
        // The PMR446 page uses the full list while the user acts or input arrives, and the display
        // list when the cell is only painted.
        const bool acting = request.Interactive() || request.capsule.inputKind != CellInput::None;
        list = acting ? "GI_Sheet_Sel_Keys_Conv_Pmr" : "GI_Sheet_Sel_Keys_Conv_Pmr_Disp";
    } else if (key.position == OptionKey) {
        list = request.pmr ? "GI_Sheet_Sel_Keys_Conv_Pmr" : "GI_Sheet_Sel_Keys_Conv_Lmr";
    } else {
        static const char* const byModel[] = {"GI_Sheet_Sel_Keys_Conv_Lmr", "GI_Sheet_Sel_Keys_Conv_Pmr",
                                              "GI_Sheet_Sel_Keys_Conv_VeltPmr", "GI_Sheet_Sel_Keys_Conv_RIva446Ana"};
        // Indexed by request.model, which has to be 0 to 3; these keys return here, so they never
        // get the "_Ext_Emer" suffix.
        return byModel[request.model];
    }
    return key.position == OptionKey ? list + "_Ext_Emer" : list;
}

class KeyFunctionValue final : public ListValue {
public:
    KeyFunctionValue(const CellRequest& request, const KeyCell& key)
        : ListValue(KeyList(request, key), CodeField(key.position, key.shifted)), key_(key)
    {
    }

    std::string Format(CellRequest& request, std::int32_t code) override
    {
        cmcEeprom& image = request.controller.CurrentImage();
        const std::int32_t port = ReadImageField(image, PortField);
        std::string text = ListValue::Format(request, code);
        if (code == ScramblerCode)
            text += port == 0 ? " OPT1" : port == 1 ? " OPT2" : " OPT3";
        if (const auto bit = OptionBit(code, port))
            text += ReadImageField(image, {MemMap::HighLowFlags, *bit, 1}) ? " /H" : " /L";
        else if (AlwaysLow(code))
            text += " /L";
        return text;
    }

    Editability Mode(CellRequest& request) override
    {
        // A shifted cell is locked while its key's conventional function is shift, because Write
        // then fixed the shifted byte.
        const bool fixed = key_.shifted && ReadConventional(request) == ShiftCode;
        return fixed ? Editability::Locked : Editability::Editable;
    }

    void Write(CellRequest& request, std::int32_t code) override
    {
        // The old code is read before the write so that a change into or out of shift can be
        // detected.
        const std::int32_t before = Read(request);
        ListValue::Write(request, code);
        // Shifted cells write only their own byte.
        if (key_.shifted)
            return;
        if (code == ShiftCode)
            WriteImageField(request.controller.CurrentImage(), CodeField(key_.position, true), ShiftCode);
        // Everything is repainted only when the key enters or leaves shift, since that changes
        // which shifted cells are locked.
        if ((before == ShiftCode) != (code == ShiftCode))
            Globals::EvMan().Send(ev::RepaintAll);
    }

    // A function opens its follow-up lists: the scrambler port, then the high/low option.
    bool TakePopupResult(CellRequest& request, std::int32_t& code) override
    {
        // The parent capsule is the popup item that was picked: its cell id says which list the
        // pick came from, and its argument is the value picked.
        const cmcCellCapsule* chosen = request.capsule.parent;
        if (!chosen || !chosen->cell)
            return false;
        cmcEeprom& image = request.controller.CurrentImage();
        const std::int32_t choice = chosen->cell->argument;
        switch (chosen->cell->cell) {
        case Flex0:
            code = choice;
            if (code == ScramblerCode)
                FollowUp(request, FlexScrmPort, ReadImageField(image, PortField), PortList);
            else if (OptionBit(code, 0))
                FollowUp(request, FlexKeyOpt, Option(image, code), HighLowList);
            // True hands code back as the key's new function; the follow-up picks return false
            // because they write their own bytes.
            return true;
        case FlexScrmPort:
            WriteImageField(image, PortField, choice);
            // The new port is written before the high/low list opens, so Option reads the bit of
            // that port.
            FollowUp(request, FlexKeyOpt, Option(image, ScramblerCode), HighLowList);
            return false;
        case FlexKeyOpt:
            // Uses the function already stored and the current port, so the bit written is the one
            // Format shows.
            if (const auto bit = OptionBit(Read(request), ReadImageField(image, PortField)))
                WriteImageField(image, {MemMap::HighLowFlags, *bit, 1}, choice);
            return false;
        default:
            return false;
        }
    }

private:
    std::int32_t ReadConventional(CellRequest& request) const
    {
        return ReadImageField(request.controller.CurrentImage(), CodeField(key_.position, false));
    }

    static std::int32_t Option(const cmcEeprom& image, std::int32_t code)
    {
        const auto bit = OptionBit(code, ReadImageField(image, PortField));
        // Codes without an option bit open the high/low list at 0.
        return bit ? ReadImageField(image, {MemMap::HighLowFlags, *bit, 1}) : 0;
    }

    static void FollowUp(CellRequest& request, std::uint32_t itemCell, std::int32_t value, const char* list)
    {
        PopupLists* lists = Cells::Services().lists;
        // Without popup lists the gap is reported and request.result is left as it was.
        if (!lists) {
            Cells::ReportUnconnected(Unconnected::PopupLists);
            return;
        }
        request.result = lists->OpenList(request.capsule, itemCell, value, list);
    }

    KeyCell key_;
};

void KeyFunctionCell(CellRequest& request)
{
    // Handlers are registered only for cells in Keys, so the search relies on being called for one
    // of those cells.
    const KeyCell& key = *std::find_if(std::begin(Keys), std::end(Keys),
                                       [&request](const KeyCell& k) { return k.cell == request.cell.cell; });
    // The value is built for each request because its list depends on the request's model, page
    // and interaction.
    KeyFunctionValue value(request, key);
    RunValueProtocol(request, value);
}

} // namespace

void AddKeyFunctionCells(CellBehaviours& behaviours)
{
    for (const KeyCell& key : Keys)
        behaviours.Add(key.cell, KeyFunctionCell);
}
