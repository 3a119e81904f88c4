/*
 * Registers the cells of the bank pages. Editable cells wrap their value in a ListValue or
 * NumberEditorValue subclass and run it through RunValueProtocol. Count cells compute their number
 * from the image on each request. Writes that change the banks notify others through the event
 * manager: the bank mode rebuilds the tree, a trunking flag refreshes the bank icons, and a new
 * name renames the bank's tree node. Bank sizes change through the connected record operations,
 * not directly in the image.
 */
#include "model/BankCells.h"

#include <algorithm>
#include <string>

#include "base/Globals.h"
#include "base/cmcEvMan.h"
#include "cells/cmcCellObj.h"
#include "model/BankQueries.h"
#include "model/CellBehaviours.h"
#include "model/CellRequest.h"
#include "model/ListValue.h"
#include "model/MemoryMap.h"
#include "model/NumberEditorValue.h"
#include "model/NumberEditors.h"
#include "model/PoolCapacity.h"
#include "model/TextCells.h"

namespace {

constexpr const char* BankModeList = "GI_Sheet_Sel_Bank_SelBankFree";
constexpr const char* OnOff2 = "GI_Sheet_Sel_Misc_OnOff2";
constexpr const char* NoTrunkingText = "Non";
constexpr const char* NotBankedText = "---";
constexpr const char* NoBankText = "----";
constexpr int QuarterBank = 4;        // channels per bank in multi-bank mode
constexpr int CountedChannels = 160;  // the channels the radio's own counts cover
constexpr char HighBitMark = '.';
constexpr char Unprintable = '*';

bool IsBank(int row)
{
    return row >= 0 && row < MemMap::Banks;
}

class BankModeValue final : public ListValue {
public:
    BankModeValue() : ListValue(BankModeList, {}) {}
    // The mode is read from request.multiBank rather than from the image. Writing it resets every
    // bank size through SetBankMode.
    std::int32_t Read(CellRequest& request) override { return request.multiBank; }
    void Write(CellRequest& request, std::int32_t value) override
    {
        SetBankMode(request.image, value != 0);
        Globals::EvMan().Send(ev::TreeRebuilt);
    }
    int ChangeScope() const override { return RedrawScope::All; }
};

void BankModeBehaviour(CellRequest& request)
{
    BankModeValue value;
    RunValueProtocol(request, value);
}

void CountBehaviour(CellRequest& request)
{
    const std::uint8_t* image = request.image;
    const int row = request.index;
    const int total = TotalChannels(image);
    const int usedCounted = UsedInRange(image, 0, CountedChannels - 1);
    // Channels that could still be added: the largest fit the pool allows in the free slots, never
    // below 0.
    const int left = std::max(0, LargestFit(image, ChannelKindOfModel(request.model), MemMap::ChannelSlots - total));
    int count = 0;
    switch (request.cell.cell) {
    case CL_Bank_UsedQty:
        // Per-bank counts exist only in multi-bank mode, where row r covers channels 4r ... 4r +
        // 3; for example, row 2 counts channels 8 ... 11.
        if (!request.multiBank) {
            request.capsule.text = NotBankedText;
            return;
        }
        count = UsedInRange(image, QuarterBank * row, QuarterBank * row + QuarterBank - 1);
        break;
    case CL_Bank_UsedTotal: count = usedCounted; break;
    // "Left" here is taken against all channel slots, not only the 160 counted ones.
    case CL_Bank_UsedLeft: count = MemMap::ChannelSlots - usedCounted; break;
    case CL_Mch_Bank_Total: count = total; break;
    case CL_Mch_Bank_Left: count = left; break;
    case CL_Mch_UsedCHs: count = UsedInBank(image, row); break;
    case CL_Mch_UsedCHs_Total: count = UsedTotal(image); break;
    // Left over the whole table is what could be added plus what is allocated but unused. For
    // example, 10 addable, 40 allocated and 25 used gives 25.
    case CL_Mch_UsedCHs_Left: count = left + total - UsedTotal(image); break;
    case CL_Misc_ChNo_0Base: count = row; break;
    // CL_Misc_ChNo_1Base lands here and numbers rows from 1.
    default: count = row + 1; break;
    }
    // UsedInRange gives -1 for a range outside the table; negative counts show as 0.
    request.capsule.text = std::to_string(std::max(count, 0));
}

void NoTrunkingBehaviour(CellRequest& request)
{
    request.capsule.text = NoTrunkingText;
}

// "n: name", a character with bit 7 set followed by ".", one outside printable ASCII as "*".
std::string BankLabel(int bank, const std::uint8_t (&name)[8])
{
    std::string label = std::to_string(bank + 1) + ": ";
    for (const std::uint8_t byte : name) {
        const std::uint8_t c = byte & 0x7F;
        // Bit 7 is stripped before the printable test, so byte 0xC1 shows as "A.".
        label += c >= ' ' && c < 0x7F ? static_cast<char>(c) : Unprintable;
        if (byte & 0x80)
            label += HighBitMark;
    }
    return label;
}

void BankNameBehaviour(CellRequest& request)
{
    // Rows outside the banks are left untouched. The record is stored and the tree node renamed
    // only when EditRadioText reports a write.
    if (!IsBank(request.index) || !EditRadioText(request, request.record.name))
        return;
    request.record.StoreRecord();
    Globals::EvMan().SendText(ev::SetBankNodeText, 0, request.index, BankLabel(request.index, request.record.name));
}

class TrunkingValue final : public ListValue {
public:
    TrunkingValue() : ListValue(OnOff2, {}) {}
    std::int32_t Read(CellRequest& request) override { return BankFlag(request.image, request.index); }
    void Write(CellRequest& request, std::int32_t value) override
    {
        SetBankFlag(request.image, request.index, value != 0);
        Globals::EvMan().Send(ev::RefreshBankIcons);
    }
};

void TrunkingBehaviour(CellRequest& request)
{
    if (!IsBank(request.index)) {
        request.capsule.text = NoBankText;
        return;
    }
    TrunkingValue value;
    RunValueProtocol(request, value);
}

class BankSizeValue final : public NumberEditorValue {
public:
    std::int32_t Read(CellRequest& request) override { return BankSize(request.image, request.index); }
    void Write(CellRequest& request, std::int32_t value) override
    {
        // Without connected record operations, the write is reported and the size stays as it is.
        if (RecordOperations* records = Cells::Services().records)
            records->ResizeBank(request, request.index, value);
        else
            Cells::ReportUnconnected(Unconnected::RecordOperations);
    }
    int ChangeScope() const override { return RedrawScope::All; }

private:
    const NumberEditor& Editor(const CellRequest&) const override { return editor_; }
    const NumberEditor& KeyEditor() const override { return editor_; }
    EditNumber editor_{0, MemMap::ChannelSlots, 0, 1, true};
};

void BankSizeBehaviour(CellRequest& request)
{
    // Rows past the last bank get no text at all.
    if (!IsBank(request.index))
        return;
    BankSizeValue value;
    RunValueProtocol(request, value);
}

} // namespace

void AddBankCells(CellBehaviours& behaviours)
{
    behaviours.Add(CL_Bank_SelBankFree, BankModeBehaviour);
    behaviours.Add(CL_Bank_SmarTrunk, NoTrunkingBehaviour);
    behaviours.Add({CL_Bank_UsedQty, CL_Bank_UsedTotal, CL_Bank_UsedLeft, CL_Mch_Bank_Total, CL_Mch_Bank_Left,
                    CL_Mch_UsedCHs, CL_Mch_UsedCHs_Total, CL_Mch_UsedCHs_Left, CL_Misc_ChNo_0Base, CL_Misc_ChNo_1Base},
                   CountBehaviour);
    behaviours.Add(CL_Mch_BankText, BankNameBehaviour);
    behaviours.Add(CL_Mch_SmarTrunk, TrunkingBehaviour);
    behaviours.Add(CL_Mch_Bank, BankSizeBehaviour);
}
