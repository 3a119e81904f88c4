#pragma once
// A cell value kept in a bit group of one byte of the current image.
#include <cstdint>

#include "model/CellValue.h"

// Bits `mask << shift` of the image byte at `offset`.
struct ImageField {
    std::int32_t offset = 0;
    unsigned shift = 0;
    unsigned mask = 0xFF;
};

class cmcEeprom;

std::int32_t ReadImageField(const cmcEeprom& image, ImageField field);
// Leaves the other bits of the byte as they are.
void WriteImageField(cmcEeprom& image, ImageField field, std::int32_t value);

class ImageFieldValue : public EditableValue {
public:
    explicit ImageFieldValue(ImageField field) : field_(field) {}

    std::int32_t Read(CellRequest& request) override;
    // Leaves the other bits of the byte as they are.
    void Write(CellRequest& request, std::int32_t value) override;

private:
    ImageField field_;
};
