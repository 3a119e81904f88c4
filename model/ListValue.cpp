#include "model/ListValue.h"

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

int OpenPopupList(CellRequest& request, std::uint32_t itemCell, std::int32_t value, const std::string& listKey)
{
    PopupLists* lists = Cells::Services().lists;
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
