/*
 * Edits the ABC decode selection held in the record's decode.abcCode byte. Values 1 to 32 are
 * codes and show as their number; any other value is an item of the first-level choice list.
 * Stepping and the popup treat every code as the single code item. Choosing that item in the popup
 * opens a second list of the codes, whose result comes back through TakePopupResult. Typed text is
 * either a number, clamped to 0 ... 32, or text beginning with "of", which reads as 0.
 */
#include "model/AbcSelection.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "cells/cmcCellObj.h"
#include "cells/cmcFCache.h"
#include "model/CellRequest.h"
#include "model/ListValue.h"

namespace {

const char* const ChoiceList = "GI_Sheet_Sel_RxC_AbcSel";
const char* const CodeList = "GI_Sheet_Sel_RxC_AbcCode";
constexpr std::int32_t CodeItem = 1;  // the choice that stands for every code
constexpr std::int32_t FirstCode = 1;
constexpr std::int32_t LastCode = 32;

bool IsCode(std::int32_t value)
{
    return value >= FirstCode && value <= LastCode;
}

} // namespace

std::int32_t AbcSelectionValue::Read(CellRequest& request)
{
    return request.record.decode.abcCode;
}

void AbcSelectionValue::Write(CellRequest& request, std::int32_t value)
{
    request.record.decode.abcCode = static_cast<std::uint8_t>(value);
    request.record.StoreRecord();
}

std::string AbcSelectionValue::Format(CellRequest& request, std::int32_t value)
{
    if (IsCode(value))
        return std::to_string(value);
    // Any value that is not a code, 0 included, shows as the choice list's text for that item.
    return request.controller.ValueTexts().ItemText(ChoiceList, Flex0, value);
}

std::int32_t AbcSelectionValue::Step(CellRequest& request, std::int32_t value, int direction)
{
    cmcFCache& texts = request.controller.ValueTexts();
    // A code steps as if it were the code item, so from code 17 the step lands on the list item
    // next to the code item, never on another code.
    const std::int32_t next = texts.StepValue(ChoiceList, Flex0, IsCode(value) ? CodeItem : value, direction);
    // Stepping onto the code item would only show some code: step past it.
    return next == CodeItem ? texts.StepValue(ChoiceList, Flex0, next, direction) : next;
}

int AbcSelectionValue::OpenEditor(CellRequest& request, std::int32_t value)
{
    return OpenPopupList(request, Flex0, IsCode(value) ? CodeItem : value, ChoiceList);
}

bool AbcSelectionValue::Parse(CellRequest&, const std::string& text, std::int32_t& value)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return false;
    // Only the first two letters are checked, so "of", "off" and "OFFSET" all read as off.
    const bool off = text.size() >= first + 2 && std::toupper(static_cast<unsigned char>(text[first])) == 'O' &&
                     std::toupper(static_cast<unsigned char>(text[first + 1])) == 'F';
    // Text that is neither "off" nor a number would read as 0 and switch the decoding off.
    if (!off && !std::isdigit(static_cast<unsigned char>(text[first])))
        return false;
    // atoi starts at the first non-space character and stops at the first non-digit, so "40" gives
    // 32 and "7x" gives 7.
    value = off ? 0 : std::clamp<std::int32_t>(std::atoi(text.c_str() + first), 0, LastCode);
    return true;
}

bool AbcSelectionValue::TakePopupResult(CellRequest& request, std::int32_t& value)
{
    const cmcCellCapsule* chosen = request.capsule.parent;
    if (!chosen || !chosen->cell)
        return false;
    const std::int32_t choice = chosen->cell->argument;
    // Picking the code item reads no value. It opens the code list at the current code, or at code
    // 1 when none is set, and returns false so that the cell waits for the second popup.
    if (chosen->cell->cell == Flex0 && choice == CodeItem) {
        const std::int32_t current = Read(request);
        request.result = OpenPopupList(request, Flex1, IsCode(current) ? current : FirstCode, CodeList);
        return false;
    }
    // Only items of the two lists carry a value; a popup of any other cell yields nothing.
    if (chosen->cell->cell != Flex0 && chosen->cell->cell != Flex1)
        return false;
    value = choice;
    return true;
}

bool AbcSelectionValue::BeginsValue(std::int32_t key) const
{
    // Keys that start typed entry for this cell: digits for a code, and o or O for "off".
    return std::isdigit(key) || key == '.' || key == 'o' || key == 'O';
}
