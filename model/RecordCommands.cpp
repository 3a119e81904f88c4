/*
 * Carries out the sheets' popup-menu record commands on the current image. Each call builds a
 * short-lived Operation bound to the request's capsule, image, blank image, kind and row, and to
 * the range of rows the command may touch. Run dispatches the command and then always recounts the
 * pool, even when the command stopped early. Commands read the marked block from the capsule's
 * selection and clip it to the range. They ask questions through RecordService and change the
 * image through the entry-shift helpers or the clipboard, then write the selection or jump back
 * into the capsule and send repaint events. Growth decides whether an insertion or deletion
 * resizes a bank, changes the alias count, or only shifts entries inside a fixed range.
 */
#include "model/RecordCommands.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/Globals.h"
#include "base/cmcEvMan.h"
#include "cells/CellIds.h"
#include "cells/cmcCellObj.h"
#include "model/BankQueries.h"
#include "model/BankResize.h"
#include "model/CellEvents.h"
#include "model/CellRequest.h"
#include "model/ChannelNumberText.h"
#include "model/EntryShifts.h"
#include "model/ImagePacking.h"
#include "model/MemoryMap.h"
#include "model/PoolCapacity.h"
#include "model/RecordRange.h"
#include "model/RecordService.h"
#include "model/cmcEeprom.h"
#include "model/datClipCh.h"
#include "overlay/cmcGTex.h"

namespace {

// Overlay keys of the questions, errors, notices and status lines.
constexpr const char* AskClear = "GI_AppMess_Conv_Clear";
constexpr const char* AskDelete = "GI_AppMess_Conv_Delete";
constexpr const char* AskPushOut = "GI_AppMess_Conv_Overflow";
constexpr const char* PriorityError = "GI_AppMess_ChErr_DelPrio";
constexpr const char* OverflowError = "GI_AppMess_ChErr_Overflow";
constexpr const char* SettingsReset = "GI_AppMess_MchSelSettingInit";
constexpr const char* CopiedStatus = "GI_AppMess_S_Copy";
constexpr const char* PastedStatus = "GI_AppMess_S_Paste";
constexpr const char* ClearedStatus = "GI_AppMess_S_Clear";
constexpr const char* DeletedStatus = "GI_AppMess_S_Delete";
constexpr const char* InsertedStatus = "GI_AppMess_S_Insert";
// Between the first and the last row of a range: an en dash in the overlays' code page.
constexpr const char* RangeDash = " \x96 ";

// An inclusive block of rows. For example {3, 5} has Size 3. It is Empty when last < first, which
// Limited produces for a marked block lying wholly outside the range.
struct Block {
    int first;
    int last;
    int Size() const { return last - first + 1; }
    bool Empty() const { return last < first; }
};

// How an insertion makes room.
enum class Growth {
    None,     // the last entries of the range drop out
    Bank,     // the bank grows, the channels after it move up
    Aliases,  // one more alias is in use
};

// The state of one command: references into the request and the service, and copies of its kind,
// row and range. It lives only for the call that created it.
class Operation {
public:
    Operation(RecordService& service, CellRequest& request, RecordRange range)
        : service_(service),
          request_(request),
          capsule_(request.capsule),
          image_(request.image),
          blank_(service.BlankImage().Data()),
          kind_(request.kind),
          row_(request.index),
          range_(range)
    {
    }

    // Commands not listed here change nothing, but the image is still recounted.
    void Run(std::int32_t command)
    {
        switch (command) {
        case CL_PMenu_Copy: Copy(); break;
        case CL_PMenu_Paste: Paste(); break;
        case CL_PMenu_CarryUp: Carry(-1); break;
        case CL_PMenu_CarryDown: Carry(+1); break;
        case CL_PMenu_Clear: Clear(); break;
        case CL_PMenu_Delete: Delete(); break;
        case CL_PMenu_Insert: Insert(); break;
        default: break;
        }
        Recount();
    }

    // The new row of a growing list: one blank entry after its last (a channel into the row's
    // bank, or one more alias). A list that cannot grow (no bank operations, a full table or
    // pool) is full, and nothing moves.
    int InsertNewEntry()
    {
        // Growing is decided before the recount, and the recount runs before the checks so
        // HasSlots and PoolHasRoom see the pool as the image now is.
        const Growth growth = Growing();
        Recount();
        if (growth == Growth::None || !HasSlots(growth, 1) || !PoolHasRoom(image_, kind_, 1)) {
            service_.ShowError(OverflowError);
            return -1;
        }
        // The new entry goes right after the range's last row. For example, range {0, 9} gives row
        // 10, which is also the return value; -1 means full.
        const int at = range_.last + 1;
        InsertEntry(image_, blank_, kind_, at, MovingEnd(growth, 1));
        Grow(growth, +1);
        Recount();
        AnnounceRows(growth, ev::RowsAdded, 1);
        return at;
    }

    void ClearToBlank()
    {
        Blank({row_, row_});
        request_.record.Reload();
    }

private:
    void Copy()
    {
        // The block is clipped to the range, and nothing is copied when the cursor row itself lies
        // outside the range.
        const Block block = Limited(Marked());
        if (!range_.Holds(row_) || block.Empty())
            return;
        service_.Clipboard().Take(image_, kind_, block.first, block.Size());
        service_.EntriesCopied(kind_, block.first, block.Size());
        Select(block);
        Status(CopiedStatus);
    }

    void Paste()
    {
        datClipCh& clipboard = service_.Clipboard();
        // When PasteFromOutside returns true, the local clipboard is not used. A kind the
        // clipboard does not accept is not pasted.
        if (!range_.Holds(row_) || service_.PasteFromOutside(kind_, row_) || !clipboard.Accepts(kind_))
            return;
        // The block starts at the row and holds as many entries as both the range and the
        // clipboard allow. For example, row 5, range last 9 and 8 clipboard entries give min(5, 8)
        // = 5 rows, {5, 9}.
        const Block block{row_, row_ + std::min(range_.last - row_ + 1, clipboard.Count()) - 1};
        if (AnyInUse(block) && !service_.Confirm(OverwriteQuestion))
            return;
        clipboard.PutAllKeepMarks(image_, kind_, block.first, block.Size());
        // A single row is repainted by index; a larger paste repaints everything.
        if (block.Size() == 1)
            Globals::EvMan().Send(ev::RepaintIndex, 0, row_);
        else
            Globals::EvMan().Send(ev::RepaintAll);
        // The record object is reloaded so it shows what the paste wrote into the image.
        request_.record.Reload();
        Select(block);
        Status(PastedStatus);
    }

    void Carry(int direction)
    {
        const Block block = Limited(Marked());
        if (block.Empty())
            return;
        // Moving down needs a row after the block inside the range, and moving up needs one before
        // it; at the edge nothing happens.
        const bool neighbourExists = direction > 0 ? block.last < range_.last : block.first > range_.first;
        if (!neighbourExists)
            return;
        // On bank-operation rows each row is a bank, so the banks' channels are moved before the
        // bank entries themselves are carried.
        const bool banks = request_.cell.category == CT_BankOp;
        if (banks)
            MoveBankChannels(block, direction);
        CarryBlock(image_, blank_, kind_, block.first, block.last, direction);
        // The selection follows the block, and the view jumps to its leading edge in the direction
        // of travel.
        const Block moved{block.first + direction, block.last + direction};
        Select(moved);
        JumpTo(direction < 0 ? moved.first : moved.last);
        Globals::EvMan().Send(ev::RepaintAll);
        if (banks)
            AnnounceBanks(moved);
    }

    void Clear()
    {
        const Block block = Limited(Marked());
        // The question is asked only after the kind allows clearing and the block is non-empty.
        if (!ClearAllowed() || block.Empty() || !service_.Confirm(AskClear))
            return;
        Blank(block);
        for (int i = block.first; i <= block.last; ++i)
            Globals::EvMan().Send(ev::RepaintIndex, 0, i);
        request_.record.Reload();
        Status(ClearedStatus);
    }

    void Delete()
    {
        const Block block = Limited(Marked());
        if (!ClearAllowed() || block.Empty())
            return;
        // The question is asked only when some entry in the block is in use. The priority check
        // comes after it.
        if (AnyInUse(block) && !service_.ConfirmRows(AskDelete, RowsText(block)))
            return;
        if (HoldsPriority(block)) {
            service_.ShowError(PriorityError);
            return;
        }
        const Growth growth = Growing();
        bool reset = false;
        // Each pass removes the entry at block.first, because the next one shifts into that slot.
        // RemoveEntry is written before || so it runs on every pass. The list shrinks and is
        // recounted after each removal.
        for (int n = 0; n < block.Size(); ++n) {
            reset = RemoveEntry(image_, blank_, kind_, block.first, MovingEnd(growth, 0)) || reset;
            Grow(growth, -1);
            Recount();
        }
        if (reset)
            service_.ShowNotice(SettingsReset);
        // Select is not called after a delete: the Changed flag is cleared, and the view jumps to
        // the first removed row instead.
        capsule_.selectionFlags &= static_cast<std::uint8_t>(~CapsuleSelection::Changed);
        JumpTo(block.first);
        AnnounceRows(growth, ev::RowsRemoved, block.Size());
        Status(DeletedStatus);
    }

    void Insert()
    {
        const Block marked = Marked();
        if (!ClearAllowed() || marked.Empty())
            return;
        const Growth growth = Growing();
        // A fixed list inserts only as many rows as fit between the first marked row and the
        // range's end. For example, marked {7, 12} with range last 9 gives min(6, 3) = 3.
        const int n = growth == Growth::None ? std::min(marked.Size(), range_.last + 1 - marked.first)
                                             : marked.Size();
        // Growing lists insert at most right after their last entry.
        const int at = growth == Growth::None ? marked.first : std::clamp(marked.first, range_.first, range_.last + 1);
        if (growth == Growth::None && !range_.Holds(at))
            return;
        if (!HasSlots(growth, n)) {
            service_.ShowError(OverflowError);
            return;
        }
        // pushedOut is the last n slots before the moving end, which a fixed list loses. For
        // example, at 7, end 10 and n 3 give {7, 9}. The push-out question is asked only for fixed
        // lists, but the priority check applies to every kind.
        const int end = MovingEnd(growth, 1);
        const Block pushedOut{std::max(at, end - n), end - 1};
        if (growth == Growth::None && AnyInUse(pushedOut) && !service_.Confirm(AskPushOut))
            return;
        if (HoldsPriority(pushedOut)) {
            service_.ShowError(PriorityError);
            return;
        }
        InsertEntries(at, n, growth);
    }

    // One entry after the other, each checked against the pool as the previous one left it;
    // when one does not fit, the image goes back to how it was before the first.
    void InsertEntries(int at, int n, Growth growth)
    {
        // The whole image is saved first so a failed insertion can put back every entry inserted
        // before it.
        const std::vector<std::uint8_t> before(image_, image_ + cmcEeprom::ImageSize);
        bool reset = false;
        Recount();
        for (int k = 0; k < n; ++k) {
            // Only growing lists are checked against the pool. Fixed lists drop their last entries
            // instead of taking more room.
            if (growth != Growth::None && !PoolHasRoom(image_, kind_, 1)) {
                std::memcpy(image_, before.data(), before.size());
                Recount();
                service_.ShowError(OverflowError);
                return;
            }
            // Every blank goes in at the same row, pushing the earlier ones up, so the n new rows
            // end up as {at, at + n - 1}.
            reset = InsertEntry(image_, blank_, kind_, at, MovingEnd(growth, 1)) || reset;
            Grow(growth, +1);
            Recount();
        }
        if (reset)
            service_.ShowNotice(SettingsReset);
        AnnounceRows(growth, ev::RowsAdded, n);
        Select({at, at + n - 1});
        Status(InsertedStatus);
    }

    // Channels insert into and delete from their bank, which grows and shrinks with bank
    // operations; aliases are a list of entries in use; the other kinds fixed tables.
    Growth Growing() const
    {
        // Aliases always grow and shrink, whether or not bank operations are on.
        if (kind_ == RecordKind::MdcAlias)
            return Growth::Aliases;
        // A bank outside 0 ... Banks - 1 makes channels behave as a fixed list.
        const bool bank = request_.bank >= 0 && request_.bank < MemMap::Banks;
        if (IsChannelKind(kind_) && bank && service_.BankOperations())
            return Growth::Bank;
        return Growth::None;
    }

    // Where the entries that move end (exclusive): the whole channel table when the bank grows
    // or shrinks, the aliases in use (and the one an insertion adds), or the end of the range.
    int MovingEnd(Growth growth, int adding) const
    {
        switch (growth) {
        // Bank growth moves entries up to the end of the whole channel table, because the channels
        // of later banks shift too.
        case Growth::Bank: return MemMap::ChannelSlots;
        case Growth::Aliases: return AliasCount(image_) + adding;
        case Growth::None: break;
        }
        return range_.last + 1;
    }

    void Grow(Growth growth, int by)
    {
        // Fixed lists have no count to change.
        if (growth == Growth::Bank)
            SetBankSize(image_, request_.bank, BankSize(image_, request_.bank) + by);
        else if (growth == Growth::Aliases)
            SetAliasCount(image_, AliasCount(image_) + by);
    }

    // Whether a growing list has slots for n more entries.
    bool HasSlots(Growth growth, int n) const
    {
        // Fixed lists always have slots, since an insertion pushes entries out instead.
        if (growth == Growth::Bank)
            return TotalChannels(image_) + n <= MemMap::ChannelSlots;
        if (growth == Growth::Aliases)
            return AliasCount(image_) + n <= MemMap::AliasSlots;
        return true;
    }

    // Priority channels cannot be deleted or pushed out; the RIva446 variant has none.
    bool HoldsPriority(Block block) const
    {
        if (!IsChannelKind(kind_) || request_.rIva446)
            return false;
        return AnyEntry(block, [](const datCh& r) { return (r.marks & (datCh::PriorityA | datCh::PriorityB)) != 0; });
    }

    // The blank image's entries over the block; the slots keep their marks.
    void Blank(Block block)
    {
        // A temporary clipboard takes the same slots from the blank image and puts them over the
        // block, so only the entries' contents change.
        datClipCh blank;
        blank.Take(blank_, kind_, block.first, block.Size());
        blank.PutAllKeepMarks(image_, kind_, block.first, block.Size());
    }

    // The rows as their number column shows them: "1-2", or "1-2 – 1-4" for several.
    std::string RowsText(Block block) const
    {
        const std::string first = RowNumber(block.first);
        return block.Size() == 1 ? first : first + RangeDash + RowNumber(block.last);
    }

    std::string RowNumber(int index) const
    {
        // Non-channel rows are numbered from 1. Channel rows use the number text of the channel
        // column with its spaces removed.
        if (!IsChannelKind(kind_))
            return std::to_string(index + 1);
        std::string text = ChannelNumberText(image_, index, service_.BankOperations());
        std::erase(text, ' ');
        return text;
    }

    bool AnyInUse(Block block) const
    {
        return AnyEntry(block, [](const datCh& r) { return r.inUse; });
    }

    template <typename Test>
    bool AnyEntry(Block block, Test test) const
    {
        // One record object is reloaded for each row. The search stops at the first match, and an
        // empty block gives false.
        datCh record(image_);
        for (int i = block.first; i <= block.last; ++i) {
            record.LoadRecord(kind_, i);
            if (test(record))
                return true;
        }
        return false;
    }

    // Each bank of the block changes places with its neighbour, the bank nearest the neighbour
    // first: sizes, trunking flags and channels.
    void MoveBankChannels(Block banks, int direction)
    {
        // For example, banks {2, 3} moving down swap 3 with 4 first, then 2 with 3, so each bank
        // moves into a place the previous swap has just filled.
        if (direction > 0)
            for (int b = banks.last; b >= banks.first; --b)
                SwapBanks(b, direction);
        else
            for (int b = banks.first; b <= banks.last; ++b)
                SwapBanks(b, direction);
    }

    void SwapBanks(int bank, int direction)
    {
        const int other = bank + direction;
        const int size = BankSize(image_, bank);
        const int otherSize = BankSize(image_, other);
        // first and low are read before the sizes are swapped, because BankFirst depends on them.
        const int first = BankFirst(image_, bank);
        const int low = BankFirst(image_, std::min(bank, other));
        // The pair is left alone when its two banks would run past the channel table.
        if (low + size + otherSize > MemMap::ChannelSlots)
            return;  // sizes that do not fit the table: nothing to move
        const bool flag = BankFlag(image_, bank);
        SetBankFlag(image_, bank, BankFlag(image_, other));
        SetBankFlag(image_, other, flag);
        SetBankSize(image_, bank, otherSize);
        SetBankSize(image_, other, size);
        // The channels are moved with the model's channel kind, since kind_ here is the bank kind.
        const uint32_t channels = ChannelKindOfModel(request_.model);
        // The bank's block of size channels is carried one step at a time, otherSize times, past
        // the neighbour's channels. For example, a size 3 bank at 10 moving down past 2 channels
        // goes 10...12 to 11...13, then to 12...14.
        for (int k = 0; k < otherSize; ++k) {
            const int at = first + direction * k;
            CarryBlock(image_, blank_, channels, at, at + size - 1, direction);
        }
    }

    void AnnounceBanks(Block banks)
    {
        datCh name(image_);
        name.LoadRecord(RecordKind::Bank, banks.first);
        // The label is the first moved bank's 1-based number and its whole stored name, sizeof
        // name.name bytes, padding included.
        const std::string label = std::to_string(banks.first + 1) + ": " +
                                  std::string(reinterpret_cast<const char*>(name.name), sizeof name.name);
        // These events are posted rather than sent, and the request is marked for a full redraw.
        Globals::EvMan().Post(ev::RefreshBankIcons);
        Globals::EvMan().PostText(ev::UpdateBankNodeTexts, banks.first, banks.last, label);
        request_.scope |= RedrawScope::All;
    }

    void AnnounceRows(Growth growth, ev::Code rowsChanged, int n)
    {
        cmcEvMan& events = Globals::EvMan();
        // Only growing lists send the row-count event. Channel kinds also refresh the bank title.
        if (growth != Growth::None)
            events.Send(rowsChanged, n);
        if (IsChannelKind(kind_))
            events.Send(ev::RefreshBankTitle);
        events.Send(ev::RepaintAll);
    }

    // The selected rows when several are selected, else the row.
    Block Marked() const
    {
        if (!(capsule_.selectionFlags & CapsuleSelection::SeveralRows))
            return {row_, row_};
        // The selection ends may be stored in either order.
        return {std::min(capsule_.selectionFirst, capsule_.selectionLast),
                std::max(capsule_.selectionFirst, capsule_.selectionLast)};
    }

    Block Limited(Block block) const
    {
        return {std::max(block.first, range_.first), std::min(block.last, range_.last)};
    }

    bool ClearAllowed() const { return (KindInfo(kind_).flags & RecordKindInfo::ClearAllowed) != 0; }

    void Select(Block block)
    {
        capsule_.selectionFlags |= CapsuleSelection::Changed;
        capsule_.selectionFirst = block.first;
        capsule_.selectionLast = block.last;
    }

    void JumpTo(int index)
    {
        capsule_.jump = 1;
        capsule_.jumpIndex = index;
    }

    void Status(const char* key) { ShowStatusText(Globals::Lang().Line(key, 0)); }

    // The controller's current image is packed for the request's model.
    void Recount() { Pack(request_.controller.CurrentImage(), request_.model); }

    RecordService& service_;
    CellRequest& request_;
    cmcCellCapsule& capsule_;
    std::uint8_t* image_;
    std::uint8_t* blank_;
    std::uint32_t kind_;
    int row_;
    RecordRange range_;
};

} // namespace

void RecordCommands::Run(std::int32_t command, CellRequest& request, std::int32_t first, std::int32_t last)
{
    // The range is the first and last rows the caller passes.
    Operation(service_, request, {first, last}).Run(command);
}

bool RecordCommands::CanPaste(std::uint32_t kind) const
{
    // Paste is offered when the clipboard accepts the kind or the service holds outside entries
    // for it.
    return service_.Clipboard().Accepts(kind) || service_.HoldsOutsideEntries(kind);
}

std::int32_t RecordCommands::InsertNewEntry(CellRequest& request)
{
    // The range is that of the kind's records in the request's bank, so the new entry lands after
    // that list's last entry.
    const RecordRange range = RangeOfRecords(request.image, request.kind, request.bank);
    return Operation(service_, request, range).InsertNewEntry();
}

void RecordCommands::ClearToBlank(CellRequest& request)
{
    // The range is the request's row alone.
    Operation(service_, request, {request.index, request.index}).ClearToBlank();
}

bool RecordCommands::ResizeBank(CellRequest& request, int bank, int size)
{
    return ::ResizeBank(service_, request.controller.CurrentImage(), request.model, bank, size);
}
