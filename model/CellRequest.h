#pragma once
// Everything the handler has worked out about one request before it hands the request to the
// cell's family: the record of the row, the model, the bank range, and what the family reports
// back (handled, redraw scope, result, edit-restricted).
#include <cstdint>

#include "model/CellServices.h"
#include "model/cmcCellCapsule.h"
#include "model/datCh.h"

class cmcCellObj;

struct CellRequest {
    CellRequest(cmcCellCapsule& capsule, CellController& controller);

    cmcCellCapsule& capsule;
    cmcCellObj& cell;
    CellController& controller;
    std::uint8_t* image;       // the current image's bytes
    datCh record;              // scratch record bound to the current image

    std::uint32_t kind = RecordKind::None;
    std::int32_t index = 0;    // the cell's argument, or the memory channel window's row
    std::int32_t key = 0;      // after 256 became 13 and command 99 became 13

    int model = 0;             // 0 Lmr, 1 Pmr, 2 VeltPmr, 3 RIva446
    bool lmr = false;
    bool pmr = false;
    bool veltPmr = false;
    bool rIva446 = false;
    bool multiBank = false;    // bank 1 holds a channel

    int bank = 0;
    int bankFirst = 0;
    int bankLast = 0;
    int bankSize = 0;
    bool newRow = false;       // the bank is empty or the index lies past its last channel

    bool handled = false;      // nothing more to dispatch
    bool editRestricted = false;
    int scope = RedrawScope::Itself;
    int result = CellResult::Nothing;

    // Keys and popups act only for requests from an interactive grid.
    bool Interactive() const { return capsule.grid != nullptr; }
    // Asks the sheet to move the focus to `cellId` of this row and re-send the key there.
    void JumpTo(std::uint32_t cellId, std::int32_t repeatKey);
};
