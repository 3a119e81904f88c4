#pragma once
// The program's copy of the radio's configuration memory: one flat array of bytes that knows
// nothing of their meaning. Cells and record codecs index the raw buffer at fixed offsets; the
// clone link and the clone file go through the checked operations.
#include <cstdint>
#include <memory>

#include "model/MemoryMap.h"

class cmcEeprom {
public:
    // Bytes in every image of this radio family.
    static constexpr int32_t ImageSize = MemMap::ImageSize;
    // 0x0000 ... RadioRegionSize - 1 is what the cable and the clone file carry; the rest holds
    // the record lists unpacked into fixed tables.
    static constexpr int32_t RadioRegionSize = MemMap::RadioRegionSize;

    cmcEeprom() = default;
    cmcEeprom(const cmcEeprom&) = delete;
    cmcEeprom& operator=(const cmcEeprom&) = delete;

    // Makes the image newSize zero bytes (empty for newSize <= 0); also clears it when the size
    // does not change.
    void Resize(int32_t newSize);
    int32_t Size() const { return size_; }
    bool IsValidAddress(int32_t offset) const { return offset >= 0 && offset < size_; }
    void Fill(uint8_t value);

    // An offset outside the image is a fatal consistency error: callers check addresses first.
    void SetByte(int32_t offset, uint8_t value);
    uint8_t GetByte(int32_t offset) const;

    // Copy length bytes into or out of the image at offset; a block that does not fit wholly
    // inside the image is ignored and nothing is copied.
    void WriteBlock(int32_t offset, const uint8_t* source, int32_t length);
    void ReadBlock(int32_t offset, uint8_t* destination, int32_t length) const;

    // Makes this image a copy of other, size included.
    void Assign(const cmcEeprom& other);
    bool Equals(const cmcEeprom& other) const;
    bool Differs(const cmcEeprom& other) const { return !Equals(other); }

    // The raw bytes (null when empty), for the cells that address the image directly.
    uint8_t* Data() { return buffer_.get(); }
    const uint8_t* Data() const { return buffer_.get(); }

private:
    // The buffer of newSize bytes, kept when the size does not change; contents undefined.
    void Allocate(int32_t newSize);
    bool BlockFits(int32_t offset, int32_t length) const;

    int32_t size_ = 0;
    std::unique_ptr<uint8_t[]> buffer_;
};
