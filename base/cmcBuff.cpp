#include "base/cmcBuff.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "base/MessageBox.h"

namespace {
// Past this many consumed bytes PopFront moves the content back to a fresh block, so that a
// long-lived receive queue does not grow while it is read byte by byte.
constexpr int PopFrontCompactLimit = 4096;
} // namespace

cmcBuff::cmcBuff()
{
    Clear();
}

cmcBuff::cmcBuff(const cmcBuff& other)
{
    Clear();
    Assign(other);
}

cmcBuff& cmcBuff::operator=(const cmcBuff& other)
{
    Assign(other);
    return *this;
}

void cmcBuff::Clear()
{
    storage_ = std::make_unique<uint8_t[]>(1);
    data_ = storage_.get();
    length_ = 0;
    capacity_ = 1;
    fillByte_ = 0;
}

void cmcBuff::Reallocate(int size)
{
    auto block = std::make_unique<uint8_t[]>(size);
    std::memcpy(block.get(), data_, std::min(length_, size));
    if (size > length_)
        std::memset(block.get() + length_, fillByte_, size - length_);
    storage_ = std::move(block);
    data_ = storage_.get();
    capacity_ = size;
}

int cmcBuff::SetLength(int n)
{
    n = std::max(n, 0);
    if (capacity_ < n) {
        const int64_t size = int64_t{n} + length_ / 4;
        Reallocate(static_cast<int>(std::min<int64_t>(size, INT32_MAX)));
    }
    length_ = n;
    return n;
}

uint8_t* cmcBuff::At(int i)
{
    if (i < 0 || i >= length_)
        FatalStop("Out of cmcBuff element !");
    return data_ + i;
}

const uint8_t* cmcBuff::At(int i) const
{
    return const_cast<cmcBuff*>(this)->At(i);
}

// True when the bytes lie inside this buffer's block, which a reallocation would free.
bool cmcBuff::Holds(const void* bytes) const
{
    const auto* p = static_cast<const uint8_t*>(bytes);
    const uint8_t* first = storage_.get();
    return std::greater_equal<const uint8_t*>()(p, first) &&
           std::less<const uint8_t*>()(p, data_ + capacity_);
}

void cmcBuff::Assign(const cmcBuff& other)
{
    Assign(other.data_, other.length_);
}

void cmcBuff::Assign(const void* bytes, int count)
{
    Put(0, bytes, count);
}

void cmcBuff::Append(const cmcBuff& other)
{
    Append(other.data_, other.length_);
}

void cmcBuff::Append(const void* bytes, int count)
{
    Put(length_, bytes, count);
}

void cmcBuff::Put(int offset, const void* bytes, int count)
{
    if (count <= 0) {
        SetLength(offset);
        return;
    }
    // A piece of this very buffer (a self-append): the growth below may free the source.
    if (Holds(bytes)) {
        const auto* first = static_cast<const uint8_t*>(bytes);
        const std::vector<uint8_t> copy(first, first + count);
        Put(offset, copy.data(), count);
        return;
    }
    SetLength(offset + count);
    std::memcpy(data_ + offset, bytes, count);
}

void cmcBuff::AppendByte(uint8_t value)
{
    AppendFill(value, 1);
}

void cmcBuff::AppendFill(uint8_t value, int count)
{
    if (count <= 0)
        return;
    const int old = length_;
    SetLength(old + count);
    std::memset(data_ + old, value, count);
}

int cmcBuff::PopFront()
{
    if (length_ == 0)
        return -1;
    const int first = *data_;
    ++data_;
    --length_;
    --capacity_;
    if (data_ - storage_.get() > PopFrontCompactLimit)
        Compact();
    return first;
}

void cmcBuff::Compact()
{
    Reallocate(std::max(length_, 1));
}
