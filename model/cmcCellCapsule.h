#pragma once
// The request and answer of one call of the cell handler: the caller (a sheet painting or acting
// on a cell, a menu, the toolbar, the tree, printing, the warning check) fills in what it knows,
// the handler answers with the text, the marks, the jump target and what to redraw. A capsule is
// made per request and copied as a whole when a popup needs its own. Everything a behaviour
// knows of where it runs comes in here: the bank of its rows and whether it goes to paper; the
// handler asks no window for it.
#include <cstdint>
#include <optional>
#include <string>

#include "cells/SegmentText.h"

class cmcCellObj;
class cuiGrid;
class cuiSheet;

// A cell's rectangle in grid coordinates, for placing popups next to it.
struct CellRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// What painting lets a cell change: the colour of the text it returns, or a radio text to be
// drawn in the segment font instead of the text.
struct CellCanvas {
    std::uint32_t fontColor = 0;
    std::optional<SegmentTextRequest> segments;
};

// Bits of the capsule's flags.
namespace CapsuleFlag {
constexpr std::uint8_t Focused = 1;     // in: the cell has the focus
constexpr std::uint8_t Printing = 2;    // in: the sheet is printing
constexpr std::uint8_t Mismatch = 4;    // out: first mark, inconsistent with another setting
constexpr std::uint8_t OutOfRange = 8;  // out: second mark, a value outside its valid range
constexpr std::uint8_t Marks = Mismatch | OutOfRange;
} // namespace CapsuleFlag

// Bits of the capsule's selection flags.
namespace CapsuleSelection {
constexpr std::uint8_t SeveralRows = 1;       // in: a block of rows is marked, first ... last
constexpr std::uint8_t Changed = 2;           // out: the handler selected first ... last
} // namespace CapsuleSelection

// Keys of an action; printable characters are their own codes.
namespace CellKey {
constexpr std::int32_t None = 0;          // painting and queries
constexpr std::int32_t Backspace = 8;     // previous value
constexpr std::int32_t Enter = 13;        // open the editor or list
constexpr std::int32_t Space = 32;        // next value
constexpr std::int32_t EnterAlias = 256;  // treated as Enter
constexpr std::int32_t Left = 0x2500;     // arrow keys arrive shifted left by 8
constexpr std::int32_t Right = 0x2700;
// Characters the user can type into a cell.
constexpr bool IsPrintable(std::int32_t key) { return key >= 32 && key <= 255 && key != 127; }
} // namespace CellKey

// Commands of the sheet's popup menu.
namespace CellCommand {
constexpr std::int32_t None = 0;
constexpr std::int32_t Enter = 99;
constexpr std::int32_t FirstRecordOperation = 100;
constexpr std::int32_t LastRecordOperation = 106;
constexpr std::int32_t ContextHelp = 107;
constexpr std::int32_t ChannelWindow = 108;
constexpr std::int32_t CopyToClipboard = 109;
} // namespace CellCommand

namespace CellInput {
constexpr std::int32_t None = 0;
constexpr std::int32_t Typed = 1;  // text from the in-place editor
constexpr std::int32_t Popup = 2;  // a choice from a popup list or checkbox popup
} // namespace CellInput

// What the caller does after the handler returns.
namespace CellResult {
constexpr std::int32_t Nothing = 0;
constexpr std::int32_t RedrawSheet = 1;  // a popup list or editor window was opened
constexpr std::int32_t OpenEditor = 2;   // open the in-place editor with text and caret
} // namespace CellResult

// Bits of a redraw scope: a visible cell is repainted when any set bit selects it.
namespace RedrawScope {
constexpr int Itself = 1;
constexpr int SameCategory = 2;
constexpr int SameCell = 4;
constexpr int SameIndex = 8;      // the whole record row
constexpr int Neighbours = 16;    // same category, index within 1
constexpr int All = 32;
constexpr int IndexAtOrAfter = 64;
constexpr int IndexAtOrBefore = 128;
} // namespace RedrawScope

struct cmcCellCapsule {
    using RedrawCallback = void (*)(void* data, int scope);
    using EditorCallback = void (*)(void* data, cmcCellCapsule& capsule);

    // In a popup list: the capsule of the cell that opened it. In a popup result: the chosen
    // item's capsule, whose cell carries the item's identifier and value.
    cmcCellCapsule* parent = nullptr;
    std::int32_t bank = 0;            // in: the bank of the rows the caller shows or runs for
    void* owner = nullptr;            // the control showing the cell; popups are placed in it
    cuiGrid* grid = nullptr;          // set only for interactive requests from a grid
    cmcCellObj* cell = nullptr;
    CellCanvas* canvas = nullptr;     // set only while painting
    const void* imageList = nullptr;  // the sheet's images for the marks
    const CellRect* rect = nullptr;
    std::int32_t caretStart = 0;      // out: in-place editor caret
    std::int32_t caretLength = 0;     // out: characters selected from the caret
    std::int32_t key = CellKey::None;
    std::int32_t command = CellCommand::None;
    std::string input;
    std::string text;                 // out: lines separated by LF
    std::uint8_t flags = 0;           // CapsuleFlag
    std::string markReason;           // out: why the marks are set, for the tooltip and status line
    std::int32_t markPosition = 0;    // 0 default, 1 left edge, 2 right edge, 3 after the text
    std::int32_t inputKind = CellInput::None;
    std::int32_t jump = 0;            // out: non-zero moves the focus to the jump target
    std::int32_t jumpCategory = 0;
    std::int32_t jumpCell = 0;
    std::int32_t jumpIndex = 0;
    std::int32_t repeatKey = 0;       // out: re-sent to the cell jumped to
    cuiSheet* sheet = nullptr;
    std::uint8_t selectionFlags = 0;  // CapsuleSelection
    std::int32_t selectionFirst = 0;
    std::int32_t selectionLast = 0;
    RedrawCallback redraw = nullptr;
    void* redrawData = nullptr;
    EditorCallback editor = nullptr;  // refreshes the open in-place editor from text and caret
    void* editorData = nullptr;

    void Reset() { *this = cmcCellCapsule{}; }
};
