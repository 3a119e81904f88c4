#pragma once
// What cell behaviour needs from the rest of the program, each behind a small interface so that
// the cells can be built and tested before the windows that serve them exist. The start-up code
// installs the real services; a service that is not installed is reported to the user as not
// available instead of being pretended.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cells/SegmentPattern.h"
#include "model/ActedCell.h"

class cmcCellObj;
class cmcEeprom;
class cmcFCache;
class CellBehaviours;
struct cmcCellCapsule;
struct CellRequest;

// The main controller as the cells see it.
class CellController {
public:
    virtual ~CellController() = default;
    // 0 Lmr, 1 Pmr, 2 VeltPmr, 3 RIva446; the spare menu variants 4 and 5 behave as 0.
    virtual int ModelVariant() const = 0;
    virtual cmcEeprom& CurrentImage() = 0;
    virtual cmcFCache& ValueTexts() = 0;
    // The deferred refresh after an action: a warning check 250 ms after the last request.
    virtual void RequestWarningCheck() = 0;
    // An action on a cell has ended (nested actions end with the outermost): what it changed
    // becomes one undo step, named after the cell acted on, and the modified state follows.
    virtual void ActionEnded(const ActedCell& acted) = 0;
    // The serial number from the last clone information exchange; empty when there was none.
    virtual std::string CloneSerialNumber() const = 0;
    // The information record of the last clone information exchange; empty when there was none.
    virtual std::span<const std::uint8_t> CloneInfo() const = 0;
    // Whether the memory channel window is open; channel views are notified only then.
    virtual bool ChannelWindowOpen() const = 0;
};

// Popup selection lists: shows the list sheet `listKey` next to the capsule's cell; choosing an
// item calls the handler again with a popup result. Returns the handler result (1 when shown).
class PopupLists {
public:
    virtual ~PopupLists() = default;
    virtual int OpenList(cmcCellCapsule& capsule, std::uint32_t itemCell, std::int32_t value,
                         const std::string& listKey) = 0;
};

// The flag-bits popup of a digit set: one check box per digit, headed by `digits` (one
// character per digit, the one in the highest bit first). Enter hands the new value back as a
// popup result whose chosen cell is `CL_FBits` with the value as its argument. Returns the
// handler result (1 when shown).
class FlagBitsPopup {
public:
    virtual ~FlagBitsPopup() = default;
    virtual int OpenFlagBits(cmcCellCapsule& capsule, const std::string& digits, std::uint32_t value) = 0;
};

// The read/write password dialog of the password cells: both entries start with `current`;
// returns the confirmed password (at most 16 characters, empty for none), or nothing when the
// user cancelled.
class PasswordDialog {
public:
    virtual ~PasswordDialog() = default;
    virtual std::optional<std::string> AskReadWritePassword(const std::string& current) = 0;
};

// Context help: opens the help topic of the cell, shows the help pane (event 66 with 2) and turns
// the "PHelp View" setting on. A sheet calls FollowCell when its focused cell's help is to be
// shown (after a click, a wheel step or a choice in a popup): the help pane follows the cell.
class CellHelp {
public:
    virtual ~CellHelp() = default;
    virtual void ShowContextHelp(const cmcCellObj& cell) = 0;
    // Context help when no cell has the focus: the help of the page showing.
    virtual void ShowPageHelp() = 0;
    virtual void FollowCell(const cmcCellObj& cell) = 0;
};

// The record operations of the popup menu (commands 100 to 106) on the entries first ... last of
// the request's record kind; afterwards the implementation notifies the views and recounts the
// image.
class RecordOperations {
public:
    virtual ~RecordOperations() = default;
    virtual void Run(std::int32_t command, CellRequest& request, std::int32_t first, std::int32_t last) = 0;
    // Whether Paste has records of this kind to put.
    virtual bool CanPaste(std::uint32_t kind) const = 0;
    // An entry typed on the new row of a channel bank or of the aliases: a blank slot goes into
    // the list at once, the bank growing with bank operations, the alias count by one. Returns
    // the new entry's index, or -1 after the overflow message when the table or the pool is full.
    virtual std::int32_t InsertNewEntry(CellRequest& request) = 0;
    // Overwrites the request's entry with the blank image's, without a question: a channel
    // coming into use starts without stale options.
    virtual void ClearToBlank(CellRequest& request) = 0;
    // Sets the size of bank `bank` within what its channels and the pool allow (a size outside
    // is limited after an error message); true when the size changed.
    virtual bool ResizeBank(CellRequest& request, int bank, int size) = 0;
};

// Shows the memory channel window: when it was opened in this run, event 56 with 1; otherwise
// "MCH View" on, event 2, event 46 with 0, event 56 with 1, and the opened flag set.
class ChannelWindowCommand {
public:
    virtual ~ChannelWindowCommand() = default;
    virtual void ShowChannelWindow() = 0;
};

// The editors of radio texts and user characters: each shows itself next to the capsule's cell
// and hands its result back to that cell later, as a popup result whose input is the text.
class CharacterEditors {
public:
    virtual ~CharacterEditors() = default;
    // Opened by Enter the whole text is selected, by a typed character the caret ends it.
    virtual void OpenSegmentText(cmcCellCapsule& capsule, const std::vector<std::uint8_t>& text, bool selectAll,
                                 int length, const UserPatterns& user) = 0;
    virtual void OpenUserCharacter(cmcCellCapsule& capsule, std::uint16_t pattern) = 0;
};

class TextClipboard {
public:
    virtual ~TextClipboard() = default;
    virtual void SetText(const std::string& text) = 0;
    // What the clipboard holds as text; empty when it holds none.
    virtual std::string Text() const = 0;
};

struct CellServices {
    CellController* controller = nullptr;        // required
    const CellBehaviours* behaviours = nullptr;  // required: the cell families
    PopupLists* lists = nullptr;
    FlagBitsPopup* flagBits = nullptr;
    PasswordDialog* passwords = nullptr;
    CellHelp* help = nullptr;
    RecordOperations* records = nullptr;
    ChannelWindowCommand* channelWindow = nullptr;
    TextClipboard* clipboard = nullptr;
    CharacterEditors* editors = nullptr;
};

// Lines of "GI_Bottom_NotConnected", one per optional service.
enum class Unconnected {
    RecordOperations = 0, ContextHelp = 1, ChannelWindow = 2, PopupLists = 3, Clipboard = 4, Passwords = 5,
    CharacterEditor = 6
};

namespace Cells {
// Installs the services and returns the previous set.
CellServices Install(const CellServices& services);
const CellServices& Services();
// The required services; missing ones are a wiring error and stop the program.
CellController& Controller();
const CellBehaviours& Behaviours();
// Tells the user in the status bar that a service is not part of this build.
void ReportUnconnected(Unconnected service);
} // namespace Cells
