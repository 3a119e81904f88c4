#include "model/ImageFieldValue.h"

#include "model/CellRequest.h"
#include "model/ImageBytes.h"
#include "model/cmcEeprom.h"

std::int32_t ImageFieldValue::Read(CellRequest& request)
{
    const cmcEeprom& image = request.controller.CurrentImage();
    return static_cast<std::int32_t>(GetField(image.GetByte(field_.offset), field_.shift, field_.mask));
}

void ImageFieldValue::Write(CellRequest& request, std::int32_t value)
{
    cmcEeprom& image = request.controller.CurrentImage();
    auto byte = image.GetByte(field_.offset);
    SetField(byte, field_.shift, field_.mask, static_cast<unsigned>(value));
    image.SetByte(field_.offset, byte);
}
