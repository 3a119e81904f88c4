#pragma once
// How a menu item or toolbar button shows, as its cell's behaviour reports it: the handler runs
// with key 0 on the cell and leaves its answer in Flag0 (checked, held down), Flag1 (hidden),
// Flag2 (disabled) and Flag3 (caption replaced by the cell's display text).
#include <optional>
#include <string>

#include "base/ScopedState.h"
#include "cells/cmcCellObj.h"
#include "model/cmcCellCapsule.h"
#include "sheets/FocusedCellQuery.h"

struct MenuItemState {
    bool checked = false;
    bool visible = true;
    bool enabled = true;
    std::optional<std::string> caption; // set when the cell renames the item
    int imageIndex = -1;
};

// A caption as a hint shows it: without the "&" that marks its access key, "&&" as one "&".
std::string WithoutAccessKey(const std::string& caption);

// Clears the cell's state flags, asks its behaviour and reads them back. `parent`, when given,
// holds the focused sheet cell the item acts on.
MenuItemState QueryItemState(cmcCellObj& cell, cmcCellCapsule* parent);

// While a `MenuOpening` lives, the items are asked for a menu about to open: an item
// whose caption is costly to make (the undo step's name compares two images) makes it only
// then, not on every refresh after an action.
using MenuOpening = ScopedState<struct MenuOpeningTag>;

// Choosing an item: its cell runs with key 13, its parent a copy of the focused sheet cell so
// that commands such as copy or paste act on the focused row.
void RunMenuCommand(cmcCellObj& cell);

// The parent of an item's requests: a copy of the focused cell of the sheet an owner stands
// for, with the bank of that sheet's rows. It is asked once per owner in a row of requests; Forget starts a new row, so that a
// refresh never works on the row a previous refresh saw.
class FocusedParent {
public:
    void Forget() { asked_ = false; }
    // The capsule holding the focused cell for `owner` (null owner: the focused sheet), or
    // nullptr when no sheet answers.
    cmcCellCapsule* For(const void* owner);

private:
    bool asked_ = false;
    const void* owner_ = nullptr;
    std::optional<FocusedCell> focused_;
    cmcCellCapsule capsule_;
};
