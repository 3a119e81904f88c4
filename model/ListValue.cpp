/*
 * Gives ListValue its text, stepping, parsing and popup editing by asking the controller's
 * value-text cache with the list key and item cell stored at construction. Format, Step and Parse
 * all look up the same list, so a value shows, steps and parses the same way. OpenEditor hands
 * over to OpenPopupList, which works only when a popup-list service is connected.
 */
#include "model/ListValue.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "cells/cmcFCache.h"
#include "model/CellRequest.h"

ListValue::ListValue(std::string listKey, ImageField field, std::uint32_t itemCell)
    : ImageFieldValue(field), listKey_(std::move(listKey)), itemCell_(itemCell)
{
}

std::string ListValue::Format(CellRequest& request, std::int32_t value)
{
    return request.controller.ValueTexts().ItemText(listKey_, itemCell_, value);
}

std::int32_t ListValue::Step(CellRequest& request, std::int32_t value, int direction)
{
    return request.controller.ValueTexts().StepValue(listKey_, itemCell_, value, direction);
}

std::string NormalizedLabel(const std::string& text)
{
    // Only spaces are trimmed, not tabs; an empty or all-space text becomes empty. For example, "
    // low " becomes "LOW".
    const std::size_t first = text.find_first_not_of(' ');
    std::string folded =
        first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
    // Each char goes through unsigned char first, because std::toupper needs a non-negative
    // argument.
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return folded;
}

bool ListValue::Parse(CellRequest& request, const std::string& text, std::int32_t& value)
{
    const std::string typed = NormalizedLabel(text);
    // The first matching label wins. When nothing matches, value is left untouched and false is
    // returned.
    for (const cmcFCache::Choice& choice : request.controller.ValueTexts().Choices(listKey_, itemCell_))
        if (NormalizedLabel(choice.label) == typed) {
            value = choice.value;
            return true;
        }
    return false;
}

int OpenPopupList(CellRequest& request, std::uint32_t itemCell, std::int32_t value, const std::string& listKey)
{
    PopupLists* lists = Cells::Services().lists;
    // With no popup-list service connected, the user is told and the result is Nothing.
    if (!lists) {
        Cells::ReportUnconnected(Unconnected::PopupLists);
        return CellResult::Nothing;
    }
    return lists->OpenList(request.capsule, itemCell, value, listKey);
}

int ListValue::OpenEditor(CellRequest& request, std::int32_t value)
{
    return OpenPopupList(request, itemCell_, value, listKey_);
}
