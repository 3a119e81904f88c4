/*
 * Keeps the image as one heap buffer and its size. Allocate replaces the buffer only when the size
 * changes, and Resize and Assign build on it. The byte accessors stop the program on a bad offset,
 * while the block copies skip, without a word, any block that does not wholly fit.
 */
#include "model/cmcEeprom.h"

#include <algorithm>
#include <cstring>

#include "base/MessageBox.h"

void cmcEeprom::Resize(int32_t newSize)
{
    Allocate(newSize);
    // Allocate keeps the old bytes when the size is unchanged and leaves a new buffer undefined,
    // so this fill is what gives zeros in both cases.
    Fill(0);
}

void cmcEeprom::Allocate(int32_t newSize)
{
    // Negative sizes count as 0, and a size of 0 leaves the buffer null.
    newSize = std::max<int32_t>(newSize, 0);
    if (newSize != size_) {
        buffer_.reset();
        if (newSize > 0)
            buffer_ = std::make_unique_for_overwrite<uint8_t[]>(static_cast<size_t>(newSize));
        size_ = newSize;
    }
}

void cmcEeprom::Fill(uint8_t value)
{
    if (buffer_)
        std::memset(buffer_.get(), value, static_cast<size_t>(size_));
}

void cmcEeprom::SetByte(int32_t offset, uint8_t value)
{
    if (!IsValidAddress(offset))
        FatalStop("Out of EEPROM image address (SetByte).");
    buffer_[offset] = value;
}

uint8_t cmcEeprom::GetByte(int32_t offset) const
{
    if (!IsValidAddress(offset))
        FatalStop("Out of EEPROM image address (GetByte).");
    return buffer_[offset];
}

bool cmcEeprom::BlockFits(int32_t offset, int32_t length) const
{
    // Summed in 64 bits so that a huge length cannot wrap round into the image.
    return offset >= 0 && offset < size_ && length > 0 &&
           static_cast<int64_t>(offset) + length <= size_;
}

void cmcEeprom::WriteBlock(int32_t offset, const uint8_t* source, int32_t length)
{
    if (BlockFits(offset, length))
        std::memmove(buffer_.get() + offset, source, static_cast<size_t>(length));
}

void cmcEeprom::ReadBlock(int32_t offset, uint8_t* destination, int32_t length) const
{
    if (BlockFits(offset, length))
        std::memmove(destination, buffer_.get() + offset, static_cast<size_t>(length));
}

void cmcEeprom::Assign(const cmcEeprom& other)
{
    if (&other == this)
        return;
    // The copy covers every byte: no clearing first.
    Allocate(other.size_);
    // When other is empty, BlockFits rejects the zero length, so nothing is copied and this image
    // is empty as well.
    other.ReadBlock(0, buffer_.get(), other.size_);
}

bool cmcEeprom::Equals(const cmcEeprom& other) const
{
    if (size_ != other.size_)
        return false;
    // Two empty images compare equal without passing their null buffers to memcmp.
    return size_ == 0 || std::memcmp(buffer_.get(), other.buffer_.get(), static_cast<size_t>(size_)) == 0;
}
