#pragma once
// The popup lists of the cells: a list opens as a popup window next to the cell that asked for
// it, as a list sheet when the list has a list form; the flag-bits popup of a digit set opens
// the same way.
#include "model/CellServices.h"

class cmcGTex;

class FlectorLists final : public PopupLists, public FlagBitsPopup {
public:
    // The lists are read from `store` (the language store).
    explicit FlectorLists(cmcGTex& store) : store_(store) {}

    // A request that does not come from a grid has no cell to open a popup at: nothing opens.
    int OpenList(cmcCellCapsule& capsule, std::uint32_t itemCell, std::int32_t value,
                 const std::string& listKey) override;
    int OpenFlagBits(cmcCellCapsule& capsule, const std::string& digits, std::uint32_t value) override;

private:
    cmcGTex& store_;
};
