#pragma once
// Pieces of the normalization shared by its source files.
#include <cstdint>
#include <cstring>

#include "model/ModelType.h"

// Copies bytes and bits of the default image into the image at the same offsets.
class FromDefaults {
public:
    FromDefaults(uint8_t* image, const uint8_t* defaults) : image_(image), defaults_(defaults) {}

    void Bytes(int offset, int count = 1)
    {
        std::memcpy(image_ + offset, defaults_ + offset, static_cast<size_t>(count));
    }

    void Bits(int offset, uint8_t mask)
    {
        image_[offset] = static_cast<uint8_t>((image_[offset] & ~mask) | (defaults_[offset] & mask));
    }

private:
    uint8_t* image_;
    const uint8_t* defaults_;
};

// The model's list entries: loaded, their raw bytes overwritten from the default image, stored
// again, so that the fields the record object knows keep their values and every other bit
// comes from the defaults.
void NormalizeListEntries(uint8_t* image, const uint8_t* defaults, ModelType m);
