/*
 * Implements a list value whose range numbers stand beside the first list's special items. Each
 * method calls RangeOf afresh, which reads both lists from the controller's value texts. The first
 * list's first item value starts the range, and the largest second-list value ends it. Values
 * inside the range are shown and typed as numbers; all others fall back to the list.
 */
#include "model/SelectRangeValue.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

#include "cells/cmcCellObj.h"
#include "cells/cmcFCache.h"
#include "model/CellRequest.h"

SelectRangeValue::SelectRangeValue(std::string firstList, std::string secondList)
    : ListValue(std::move(firstList), {}), secondList_(std::move(secondList))
{
}

SelectRangeValue::Range SelectRangeValue::RangeOf(CellRequest& request)
{
    cmcFCache& texts = request.controller.ValueTexts();
    const auto items = texts.Choices(ListKey(), Flex0);
    const auto numbers = texts.Choices(secondList_, Flex1);
    // With first item value 1 and second-list values 1..16, the range is 1..16; an empty second
    // list leaves last at 0.
    Range range{items.empty() ? 0 : items.front().value, 0};
    for (const auto& number : numbers)
        range.last = std::max(range.last, number.value);
    return range;
}

std::string SelectRangeValue::Format(CellRequest& request, std::int32_t value)
{
    if (RangeOf(request).Holds(value))
        return std::to_string(value);
    return ListValue::Format(request, value);
}

std::int32_t SelectRangeValue::Step(CellRequest& request, std::int32_t value, int direction)
{
    const Range range = RangeOf(request);
    // A number in the range steps as the range item, so one step leaves the range for a
    // neighbouring special item.
    return ListValue::Step(request, range.Holds(value) ? range.first : value, direction);
}

bool SelectRangeValue::TakePopupResult(CellRequest& request, std::int32_t& value)
{
    const cmcCellCapsule* chosen = request.capsule.parent;
    if (!chosen || !chosen->cell)
        return false;
    const std::int32_t item = chosen->cell->argument;
    if (chosen->cell->cell == Flex1) {
        value = item;
        return true;
    }
    if (chosen->cell->cell != Flex0)
        return false;
    // Choosing the range item opens the second list on the current value and returns false, since
    // no value is taken yet.
    if (item != RangeOf(request).first) {
        value = item;
        return true;
    }
    request.result = OpenPopupList(request, Flex1, value, secondList_);
    return false;
}

bool SelectRangeValue::Parse(CellRequest& request, const std::string& text, std::int32_t& value)
{
    const auto start = text.find_first_not_of(' ');
    if (start == std::string::npos)
        return false;
    const std::string typed = text.substr(start);
    if (typed.size() >= 2 && std::toupper(static_cast<unsigned char>(typed[0])) == 'O' &&
        std::toupper(static_cast<unsigned char>(typed[1])) == 'F') {
        value = 0;
        return true;
    }
    if (!std::isdigit(static_cast<unsigned char>(typed[0])) && typed[0] != '.')
        return false;
    const Range range = RangeOf(request);
    value = std::clamp(static_cast<std::int32_t>(std::strtol(typed.c_str(), nullptr, 10)), range.first, range.last);
    return true;
}

bool SelectRangeValue::BeginsValue(std::int32_t key) const
{
    return (key >= '0' && key <= '9') || key == '.' || key == 'o' || key == 'O';
}
