/*
 * Reads and writes a masked bit group of one image byte, either directly on an image or as a cell
 * value on the controller's current image.
 */
#include "model/ImageFieldValue.h"

#include "model/CellRequest.h"
#include "model/ImageBytes.h"
#include "model/cmcEeprom.h"

std::int32_t ReadImageField(const cmcEeprom& image, ImageField field)
{
    return static_cast<std::int32_t>(GetField(image.GetByte(field.offset), field.shift, field.mask));
}

void WriteImageField(cmcEeprom& image, ImageField field, std::int32_t value)
{
    // The byte is read first so that SetField keeps the bits outside the mask; e.g. mask 3, shift
    // 0, value 5 stores only 1 (5 & 3).
    auto byte = image.GetByte(field.offset);
    SetField(byte, field.shift, field.mask, static_cast<unsigned>(value));
    image.SetByte(field.offset, byte);
}

std::int32_t ImageFieldValue::Read(CellRequest& request)
{
    return ReadImageField(request.controller.CurrentImage(), field_);
}

void ImageFieldValue::Write(CellRequest& request, std::int32_t value)
{
    WriteImageField(request.controller.CurrentImage(), field_, value);
}
