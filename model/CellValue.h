#pragma once
// The value protocol that every editable family follows: read the stored value, take typed text,
// a popup choice or a stepping key, show the value, and write a changed value back. A family
// describes its value by deriving from EditableValue; RunValueProtocol does the rest.
#include <cstdint>
#include <string>

#include "cells/CellIds.h"

struct CellRequest;

// How a cell reacts in the current state.
enum class Editability {
    Editable,
    Restricted,  // painted grey; a printable key shows the edit-restricted status line
    Locked,      // painted olive; printable keys are swallowed silently
};

class EditableValue {
public:
    virtual ~EditableValue() = default;

    virtual std::int32_t Read(CellRequest& request) = 0;
    // Puts the value into its own bits only; a value kept in the record stores the record here.
    virtual void Write(CellRequest& request, std::int32_t value) = 0;
    virtual std::string Format(CellRequest& request, std::int32_t value) = 0;
    // Keys 32 (+1) and 8 (-1).
    virtual std::int32_t Step(CellRequest& request, std::int32_t value, int direction) = 0;
    // Enter: opens the family's editor and returns the handler result for it.
    virtual int OpenEditor(CellRequest& request, std::int32_t value) = 0;

    // Typed text; false leaves the value unchanged.
    virtual bool Parse(CellRequest& request, const std::string& text, std::int32_t& value);
    // A popup result; by default the chosen item's value when the item is one of this cell's
    // list items.
    virtual bool TakePopupResult(CellRequest& request, std::int32_t& value);
    // Whether a typed character starts a value (it then opens the in-place editor with it).
    virtual bool BeginsValue(std::int32_t key) const;
    // The identifier of the items of the cell's popup list.
    virtual std::uint32_t ItemCell() const { return Flex0; }
    virtual Editability Mode(CellRequest& request);
    // Redraw scope bits a change adds beyond the cell itself.
    virtual int ChangeScope() const { return 0; }
};

// Colours of cells that cannot be edited now.
constexpr std::uint32_t ColorRestricted = 0x808080;  // clGray
constexpr std::uint32_t ColorLocked = 0x008080;      // clOlive
constexpr std::uint32_t ColorNotAvailable = 0xC0C0C0; // clSilver: no value to show at all

// Runs the protocol for the request's cell: sets the text, the result and the scope, writes and
// stores a changed value and notifies the channel views.
void RunValueProtocol(CellRequest& request, EditableValue& value);

// A cell that cannot be edited now only shows its value, in grey or olive; a printable key on a
// restricted cell raises the edit-restricted status line. Nothing happens for editable cells.
void ShowReadOnly(CellRequest& request, Editability mode);

// The in-place editor on the current text, all of it selected.
int OpenInPlaceEditor(CellRequest& request);
