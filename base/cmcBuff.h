#pragma once
// A growable byte array that is also a queue: bytes are appended at the end and taken from the
// front without moving memory, until the consumed prefix grows past a limit.
#include <cstdint>
#include <memory>

class cmcBuff {
public:
    cmcBuff();
    cmcBuff(const cmcBuff& other);
    cmcBuff& operator=(const cmcBuff& other);
    virtual ~cmcBuff() = default;

    // Releases the content and starts over with a block of one byte.
    void Clear();
    // Sets the length, growing the block by a quarter of the old length as reserve. Bytes
    // between the old and the new length are only initialised when a new block is made. A
    // negative length counts as 0.
    int SetLength(int n);
    int Length() const { return length_; }
    // Bytes available from Data() to the end of the block.
    int Capacity() const { return capacity_; }
    uint8_t* Data() { return data_; }
    const uint8_t* Data() const { return data_; }
    // Content byte i; an index outside the content is a fatal consistency error.
    uint8_t* At(int i);
    const uint8_t* At(int i) const;

    void Assign(const cmcBuff& other);
    void Assign(const void* bytes, int count);
    void Append(const cmcBuff& other);
    void Append(const void* bytes, int count);
    void AppendByte(uint8_t value);
    void AppendFill(uint8_t value, int count);
    // Removes and returns the first byte, or -1 when empty.
    int PopFront();
    // Moves the content to a block of exactly its size.
    void Compact();

protected:
    uint8_t fillByte_ = 0; // written into newly allocated space

private:
    void Reallocate(int size);
    void Put(int offset, const void* bytes, int count);
    bool Holds(const void* bytes) const;

    std::unique_ptr<uint8_t[]> storage_;
    uint8_t* data_ = nullptr;
    int length_ = 0;
    int capacity_ = 0;
};
