#pragma once
// Reading and writing the image's numbers and bit fields. Numbers are big-endian; a bit field is
// written only into its own bits, because neighbouring bits of the same byte belong to other
// settings.
#include <cstdint>

inline uint16_t GetWord(const uint8_t* image, int offset)
{
    return static_cast<uint16_t>(image[offset] << 8 | image[offset + 1]);
}

inline void SetWord(uint8_t* image, int offset, uint16_t value)
{
    image[offset] = static_cast<uint8_t>(value >> 8);
    image[offset + 1] = static_cast<uint8_t>(value);
}

inline uint32_t GetLong(const uint8_t* image, int offset)
{
    return static_cast<uint32_t>(GetWord(image, offset)) << 16 | GetWord(image, offset + 2);
}

inline void SetLong(uint8_t* image, int offset, uint32_t value)
{
    SetWord(image, offset, static_cast<uint16_t>(value >> 16));
    SetWord(image, offset + 2, static_cast<uint16_t>(value));
}

// The field under mask, shifted down to bit 0.
inline unsigned GetField(uint8_t byte, unsigned shift, unsigned mask)
{
    return (byte >> shift) & mask;
}

// Puts value into the field under mask at shift, leaving the other bits of the byte.
inline void SetField(uint8_t& byte, unsigned shift, unsigned mask, unsigned value)
{
    byte = static_cast<uint8_t>((byte & ~(mask << shift)) | ((value & mask) << shift));
}

inline bool GetBit(uint8_t byte, unsigned bit)
{
    return (byte >> bit) & 1u;
}

inline void SetBit(uint8_t& byte, unsigned bit, bool on)
{
    SetField(byte, bit, 1u, on ? 1u : 0u);
}

// Bitmaps over entries: entry n is bit 7 - (n mod 8) of byte n div 8.
inline bool GetMapBit(const uint8_t* map, int n)
{
    return GetBit(map[n / 8], 7 - n % 8);
}

inline void SetMapBit(uint8_t* map, int n, bool on)
{
    SetBit(map[n / 8], 7 - n % 8, on);
}
