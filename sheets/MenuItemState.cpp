/*
 * Asks item cells how their menu entries show, and runs them when chosen. Both go through
 * HandleCell with a capsule whose parent holds the focused sheet cell. FocusedParent fetches that
 * cell through event 12 and keeps the copy and its capsule until Forget or a different owner, so a
 * row of item queries shares one request.
 */
#include "sheets/MenuItemState.h"

#include "base/Globals.h"
#include "model/HandleCell.h"
#include "sheets/FocusedCellQuery.h"

namespace {

// The state bits a behaviour reports back in.
constexpr int CheckedFlag = 0;
constexpr int HiddenFlag = 1;
constexpr int DisabledFlag = 2;
constexpr int CaptionFlag = 3;
// A mask of the four low bits of look.flags that a behaviour answers in.
constexpr std::uint8_t StateFlags = (1 << CheckedFlag) | (1 << HiddenFlag) | (1 << DisabledFlag) | (1 << CaptionFlag);

std::int32_t Run(cmcCellObj& cell, std::int32_t key, cmcCellCapsule* parent)
{
    cmcCellCapsule capsule;
    capsule.cell = &cell;
    capsule.key = key;
    capsule.parent = parent;
    // An item acts on the focused row, in that row's bank.
    capsule.bank = parent ? parent->bank : 0;
    return HandleCell(nullptr, capsule, 0);
}

} // namespace

std::string WithoutAccessKey(const std::string& caption)
{
    std::string plain;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // The character after an "&" is taken as it is: the access key, or the second "&" of "&&".
        if (caption[i] == '&' && ++i == caption.size())
            break;
        plain += caption[i];
    }
    return plain;
}

MenuItemState QueryItemState(cmcCellObj& cell, cmcCellCapsule* parent)
{
    // Only the four state bits are cleared, so an answer from an earlier query cannot stay behind,
    // and the cell's other flags are kept.
    cell.look.flags &= static_cast<std::uint8_t>(~StateFlags);
    Run(cell, CellKey::None, parent);
    MenuItemState state;
    state.checked = cell.look.Flag(CheckedFlag);
    state.visible = !cell.look.Flag(HiddenFlag);
    state.enabled = !cell.look.Flag(DisabledFlag);
    if (cell.look.Flag(CaptionFlag))
        state.caption = cell.displayText;
    state.imageIndex = cell.imageIndex;
    return state;
}

void RunMenuCommand(cmcCellObj& cell)
{
    // A fresh FocusedParent for each command always makes a new request, for the focused sheet
    // (null owner).
    FocusedParent focused;
    Run(cell, CellKey::Enter, focused.For(nullptr));
}

cmcCellCapsule* FocusedParent::For(const void* owner)
{
    // Asks again on first use and whenever the owner changes; otherwise the earlier copy is
    // reused.
    if (!asked_ || owner != owner_) {
        asked_ = true;
        owner_ = owner;
        focused_ = RequestFocusedCell(Globals::EvMan(), owner);
        capsule_.Reset();
        // The capsule points into focused_, so it is valid only while this object holds that copy.
        capsule_.cell = focused_ ? &focused_->cell : nullptr;
        capsule_.bank = focused_ ? focused_->bank : 0;
    }
    return focused_ ? &capsule_ : nullptr;
}
