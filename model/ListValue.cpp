#include "model/ListValue.h"

#include <utility>

#include "model/CellRequest.h"
#include "model/ImageBytes.h"
#include "model/cmcEeprom.h"
#include "overlay/cmcFCache.h"

ListValue::ListValue(std::string listKey, ImageField field, std::uint32_t itemCell)
    : listKey_(std::move(listKey)), field_(field), itemCell_(itemCell)
{
}

std::int32_t ListValue::Read(CellRequest& request)
{
    const cmcEeprom& image = request.controller.CurrentImage();
    return static_cast<std::int32_t>(GetField(image.GetByte(field_.offset), field_.shift, field_.mask));
}

void ListValue::Write(CellRequest& request, std::int32_t value)
{
    cmcEeprom& image = request.controller.CurrentImage();
    auto byte = image.GetByte(field_.offset);
    SetField(byte, field_.shift, field_.mask, static_cast<unsigned>(value));
    image.SetByte(field_.offset, byte);
}

std::string ListValue::Format(CellRequest& request, std::int32_t value)
{
    return request.controller.ValueTexts().ItemText(listKey_, itemCell_, value);
}

std::int32_t ListValue::Step(CellRequest& request, std::int32_t value, int direction)
{
    return request.controller.ValueTexts().StepValue(listKey_, itemCell_, value, direction);
}

int ListValue::OpenEditor(CellRequest& request, std::int32_t value)
{
    PopupLists* lists = Cells::Services().lists;
    if (!lists) {
        Cells::ReportUnconnected(Unconnected::PopupLists);
        return CellResult::Nothing;
    }
    return lists->OpenList(request.capsule, itemCell_, value, listKey_);
}
