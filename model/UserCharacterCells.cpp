/*
 * Gives the user-character rows their cell behaviour. Painting draws the row's pattern as a
 * segment-font character, and Enter opens the user-character editor on the current pattern. The
 * editor's popup answer is parsed by StorePattern and stored in the record. Every step works on
 * request.record.userChar.
 */
#include "model/UserCharacterCells.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include "cells/CellIds.h"
#include "cells/SegmentText.h"
#include "model/CellBehaviours.h"
#include "model/CellRequest.h"
#include "model/CellServices.h"

namespace {

constexpr int ByteBits = 8;
constexpr std::uint16_t LowByte = 0xFF;

// The editor's answer: a decimal pattern; anything else is not a pattern and changes nothing.
bool StorePattern(CellRequest& request)
{
    const std::string& input = request.capsule.input;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(input.data(), input.data() + input.size(), value);
    // The whole text must parse, so a sign, blanks, trailing characters or an empty answer all
    // fail. Values above 65535 are refused rather than truncated.
    if (error != std::errc{} || end != input.data() + input.size() || value > std::numeric_limits<std::uint16_t>::max())
        return false;
    request.record.userChar.pattern = static_cast<std::uint16_t>(value);
    request.record.StoreRecord();
    return true;
}

// The cell shows its own pattern as user character 0.
void DrawCharacter(CellRequest& request)
{
    const std::uint16_t pattern = request.record.userChar.pattern;
    SegmentTextRequest segments;
    segments.bytes = {RadioChar::FirstUser};
    segments.length = 1;
    segments.perRow = 1;
    // High byte first: pattern 4660, which is 0x1234, gives user[0] 0x12 and user[1] 0x34.
    segments.user[0] = static_cast<std::uint8_t>(pattern >> ByteBits);
    segments.user[1] = static_cast<std::uint8_t>(pattern & LowByte);
    request.capsule.canvas->segments = std::move(segments);
    request.capsule.text.clear();
}

void UserCharacterCell(CellRequest& request)
{
    // Acts only on a user-character request whose record was loaded as a user character.
    if (request.kind != RecordKind::UserChar || request.record.kind != request.kind)
        return;
    if (request.capsule.inputKind == CellInput::Popup && StorePattern(request))
        request.scope |= RedrawScope::SameIndex;
    if (request.capsule.canvas && request.key == CellKey::None)
        DrawCharacter(request);
    // The editor opens only on Enter with no input pending, so a popup answer handled above does
    // not reopen it.
    if (!request.Interactive() || request.capsule.inputKind != CellInput::None || request.key != CellKey::Enter)
        return;
    if (CharacterEditors* editors = Cells::Services().editors)
        editors->OpenUserCharacter(request.capsule, request.record.userChar.pattern);
    else
        Cells::ReportUnconnected(Unconnected::CharacterEditor);
    // Set even when no editor is connected.
    request.result = CellResult::RedrawSheet;
}

} // namespace

void AddUserCharacterCells(CellBehaviours& behaviours)
{
    behaviours.Add(CL_CEdit, UserCharacterCell);
}
