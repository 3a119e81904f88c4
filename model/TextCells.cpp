/*
 * Registers the cell behaviours for texts stored at fixed offsets of the request's image. Display
 * texts find their offset through tables of cell ids. They are written from typed input in the
 * radio's character form, drawn in the segment font, and open either the segment-text window or
 * the in-place editor. The clone password comes from typed input or the password dialog, and the
 * clone comments are edited as space-padded ASCII.
 */
#include "model/TextCells.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Globals.h"
#include "cells/CellIds.h"
#include "cells/cmcCellObj.h"
#include "model/AsciiText.h"
#include "model/CellBehaviours.h"
#include "model/CellRequest.h"
#include "model/CellServices.h"
#include "model/CellValue.h"
#include "model/MemoryMap.h"
#include "model/RadioText.h"
#include "overlay/cmcGTex.h"

namespace {

struct TextField {
    int offset;
    int length;
};

constexpr int CaptionStride = 8;
constexpr int MessageLength = 8;
constexpr int SetModeCaptionLength = 4;
constexpr int ItemCaptionLength = 3;
constexpr int ClonePasswordLength = 16;
constexpr const char* EmptyPasswordKey = "GI_AppInd_EmptyPassword";

// In the order of their places in the image.
constexpr std::array<std::uint32_t, 13> Messages = {
    CL_Dig_ProgMes_Busy, CL_Dig_ProgMes_Break, CL_Dig_ProgMes_Calling, CL_Dig_ProgMes_Cancelled,
    CL_Dig_ProgMes_Complete, CL_Dig_ProgMes_Connect, CL_Dig_ProgMes_Failed, CL_Dig_ProgMes_HiVolt,
    CL_Dig_ProgMes_NoAns, CL_Dig_ProgMes_Standby, CL_Dig_ProgMes_Wait, CL_Dig_ProgMes_Lock, CL_Dig_ProgMes_LowBatt};
constexpr std::array<std::uint32_t, 13> SetModeCaptions = {
    CL_TSetM_Backlight, CL_TSetM_BeepOn, CL_TSetM_BeepLev, CL_TSetM_SqlLev, CL_TSetM_MicGain,
    CL_TSetM_BATVDisp, CL_TSetM_SigMoni, CL_TSetM_Ringer, CL_TSetM_Ringer2, CL_TSetM_RingerTimer,
    CL_TSetM_RingerLev, CL_TSetM_CodeDisp, CL_TSetM_Psave};
constexpr std::array<std::uint32_t, 9> ItemCaptions = {
    CL_TSetI_OFF, CL_TSetI_ON, CL_TSetI_Auto, CL_TSetI_Auto2, CL_TSetI_Code,
    CL_TSetI_Number, CL_TSetI_Ana, CL_TSetI_Dig, CL_TSetI_Both};

struct TextGroup {
    std::span<const std::uint32_t> cells;
    int offset;
    int stride;
    int length;
};

// Each group places its cells one stride apart from its offset and gives each the same length;
// set-mode and item captions use only part of their eight-byte slot.
const std::array Groups = {
    TextGroup{Messages, MemMap::DigitalMessages, MessageLength, MessageLength},
    TextGroup{SetModeCaptions, MemMap::DigitalSetModes, CaptionStride, SetModeCaptionLength},
    TextGroup{ItemCaptions, MemMap::DigitalItems, CaptionStride, ItemCaptionLength},
};

// Example: CL_TSetI_Auto is the third item caption, so its field starts at MemMap::DigitalItems +
// 8 x 2 and is 3 bytes long. An id of no group yields a zero-length field at offset 0.
TextField FieldOf(std::uint32_t id)
{
    for (const TextGroup& group : Groups) {
        const auto found = std::find(group.cells.begin(), group.cells.end(), id);
        if (found != group.cells.end())
            return {group.offset + group.stride * static_cast<int>(found - group.cells.begin()), group.length};
    }
    return {0, 0};
}

// Enter and printable keys open the in-place editor; Backspace acts as Enter.
void TakeEditorKey(CellRequest& request)
{
    if (!request.Interactive() || request.capsule.inputKind != CellInput::None)
        return;
    if (request.key == CellKey::Enter || request.key == CellKey::Backspace) {
        request.result = OpenInPlaceEditor(request);
    } else if (CellKey::IsPrintable(request.key)) {
        // The typed character becomes the editor's starting text, with the caret after it and
        // nothing selected.
        request.capsule.text = std::string(1, static_cast<char>(request.key));
        request.capsule.caretStart = 1;
        request.capsule.caretLength = 0;
        request.result = CellResult::OpenEditor;
    }
}

bool HasInput(const CellRequest& request)
{
    // True when this request carries text from the editor or a popup choice, which is when the
    // cell stores it.
    const std::int32_t kind = request.capsule.inputKind;
    return kind == CellInput::Typed || kind == CellInput::Popup;
}

void RadioTextCell(CellRequest& request)
{
    const TextField field = FieldOf(request.cell.cell);
    EditRadioText(request, std::span(request.image + field.offset, static_cast<std::size_t>(field.length)));
}

// Printable characters are kept, everything else and the rest of the field become NUL.
void StorePassword(std::span<std::uint8_t> field, const std::string& typed)
{
    // Clearing first leaves every byte past the typed text at zero, and typed text longer than the
    // field is cut to its length.
    std::fill(field.begin(), field.end(), std::uint8_t{0});
    for (std::size_t i = 0; i < std::min(typed.size(), field.size()); ++i) {
        const auto c = static_cast<std::uint8_t>(typed[i]);
        field[i] = c >= 0x20 && c <= 0x7E ? c : 0;
    }
}

// Enter and printable keys ask the read/write password dialog, starting from the stored password.
void AskPassword(CellRequest& request, std::span<std::uint8_t> field)
{
    const std::int32_t key = request.key;
    // Does nothing outside interactive requests, while input is being delivered, or for keys other
    // than Enter and printable ones.
    if (!request.Interactive() || request.capsule.inputKind != CellInput::None ||
        (key != CellKey::Enter && !CellKey::IsPrintable(key)))
        return;
    PasswordDialog* dialog = Cells::Services().passwords;
    if (!dialog) {
        // Without a connected dialog the gap is reported and the password is left as it is.
        Cells::ReportUnconnected(Unconnected::Passwords);
        return;
    }
    if (const std::optional<std::string> password = dialog->AskReadWritePassword(std::string(FieldText(field))))
        StorePassword(field, *password);
}

void ClonePasswordCell(CellRequest& request)
{
    const std::span<std::uint8_t> field(request.image + MemMap::ClonePassword, ClonePasswordLength);
    // Delivered input is stored before the key is handled and the text is shown, so the cell shows
    // the new password on the same request.
    if (HasInput(request))
        StorePassword(field, request.capsule.input);
    AskPassword(request, field);
    request.capsule.text = std::string(FieldText(field));
    // An empty password shows the overlay's placeholder line, greyed when there is a canvas to
    // colour.
    if (request.capsule.text.empty()) {
        request.capsule.text = Globals::Lang().Line(EmptyPasswordKey);
        if (request.capsule.canvas)
            request.capsule.canvas->fontColor = ColorNotAvailable;
    }
}

// The two clone comments: plain ASCII that every saved file carries as its comment line.
void CloneCommentCell(CellRequest& request)
{
    // The second comment lies one comment length after the first; every other id selects the
    // first.
    const int second = request.cell.cell == CL_Comm_CloneComment2 ? 1 : 0;
    const std::span<std::uint8_t> field(request.image + MemMap::CommentTexts + second * MemMap::CommentTextLength,
                                        MemMap::CommentTextLength);
    EditAsciiText(request, field, AsciiForm::SpacePadded);
}

// The cell shows its characters in the segment font; its text stays for those who read it.
void DrawInSegments(CellRequest& request, std::span<const std::uint8_t> bytes)
{
    SegmentTextRequest segments;
    segments.bytes.assign(bytes.begin(), bytes.end());
    segments.length = static_cast<int>(bytes.size());
    // The image's user-defined character patterns are copied along with the text bytes.
    std::copy_n(request.image + MemMap::UserChars, segments.user.size(), segments.user.begin());
    request.capsule.canvas->segments = std::move(segments);
}

// Enter, Backspace or a character opens the segment-text window, with the text without its
// trailing spaces or with just the character typed; a typed "." is a point on its own.
bool TakeSegmentTextKey(CellRequest& request, std::span<const std::uint8_t> bytes)
{
    CharacterEditors* editors = Cells::Services().editors;
    const std::int32_t key = request.key;
    const bool opening = key == CellKey::Enter || key == CellKey::Backspace || CellKey::IsPrintable(key);
    // Returning false lets the caller fall back to the in-place editor, including when no
    // character editors are connected.
    if (!editors || !request.Interactive() || HasInput(request) || !opening)
        return false;
    std::vector<std::uint8_t> start;
    const bool typed = CellKey::IsPrintable(key);
    if (typed) {
        start.push_back(key == RadioChar::FullStop ? RadioChar::PointAlone : static_cast<std::uint8_t>(key));
    } else {
        const std::string_view text = FieldText(bytes);
        // find_last_not_of gives npos for an all-space field, and npos + 1 wraps to 0, so the
        // window starts empty.
        start.assign(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(text.find_last_not_of(' ') + 1));
    }
    UserPatterns user{};
    std::copy_n(request.image + MemMap::UserChars, user.size(), user.begin());
    // The flag passed is true when the window starts from the stored text rather than a typed
    // character.
    editors->OpenSegmentText(request.capsule, start, !typed, static_cast<int>(bytes.size()), user);
    request.result = CellResult::RedrawSheet;
    return true;
}

} // namespace

bool EditRadioText(CellRequest& request, std::span<std::uint8_t> bytes)
{
    const bool changed = HasInput(request);
    if (changed) {
        std::vector<std::uint8_t> typed = RadioTextFromEditable(request.capsule.input);
        // Typed text is padded with spaces or cut to the field's size, so exactly the field's
        // bytes are overwritten; five characters in an eight-byte field leave three trailing
        // spaces.
        typed.resize(bytes.size(), ' ');
        std::copy(typed.begin(), typed.end(), bytes.begin());
    }
    // Only a request without a key draws, and it draws the bytes just written.
    if (request.capsule.canvas && request.key == CellKey::None)
        DrawInSegments(request, bytes);
    std::string text = RadioTextToEditable(bytes);
    text.erase(text.find_last_not_of(' ') + 1);
    request.capsule.text = text;
    // The segment-text window takes the key first; the in-place editor opens only when it
    // declines.
    if (!TakeSegmentTextKey(request, bytes))
        TakeEditorKey(request);
    return changed;
}

void AddTextCells(CellBehaviours& behaviours)
{
    // Every display-text cell of every group shares one behaviour, which looks up its own field by
    // id.
    for (const TextGroup& group : Groups)
        for (const std::uint32_t id : group.cells)
            behaviours.Add(id, RadioTextCell);
    behaviours.Add(CL_Comm_ClonePasswordStr, ClonePasswordCell);
    behaviours.Add({CL_Comm_CloneComment1, CL_Comm_CloneComment2}, CloneCommentCell);
}
