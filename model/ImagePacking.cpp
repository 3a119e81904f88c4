#include "model/ImagePacking.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>

#include "model/BankQueries.h"
#include "model/ImageBytes.h"
#include "model/MemoryMap.h"
#include "model/ModelType.h"
#include "model/PoolBlocks.h"
#include "model/cmcEeprom.h"

using namespace pool;

namespace {

// Unpacking order of the blocks that have working tables.
constexpr uint16_t UnpackOrder[] = {2,  5,  12, 15, 27, 32, 40, 3,  6,  7,  8,  9,  10,
                                    11, 13, 14, 16, 17, 18, 19, 20, 28, 29, 26, 25, 24,
                                    30, 31, 33, 34, 35, 36, 37, 38, 41, 42, 43, 48};

constexpr uint16_t AliasBlock = 43;
constexpr uint16_t ChannelsInBanksBlock = 22;
constexpr uint16_t SettingsBlock = 6;
constexpr uint16_t FixedEndBlock = 40;
constexpr uint16_t TrailerBlock = 48;
// The blocks every pool holds, whatever the model type.
constexpr uint16_t FixedBlocks[] = {2, 5, 12, 15, FixedEndBlock};

// Where one block's records lie in the radio region.
struct Source {
    long long offset;
    long long stride;     // distance from one record to the next
    long long copyLength; // bytes copied of each record
    long long count;
};

bool InsideRadioRegion(const Source& s)
{
    if (s.offset < 0 || s.stride < 0 || s.copyLength < 0 || s.count < 0)
        return false;
    if (s.count == 0)
        return true;
    return s.offset + (s.count - 1) * s.stride + s.copyLength <= RadioEnd;
}

struct Entry {
    uint16_t id;
    uint16_t recordSize;
    uint16_t count;
    uint16_t address;
};

Entry ReadEntry(const uint8_t* p)
{
    return {GetWord(p, 0), GetWord(p, 2), GetWord(p, 4), GetWord(p, 6)};
}

// Copies the pool's directory into the working copy; returns the number of entries copied.
// Entries that would be read from outside the radio region end the copy.
int CopyDirectory(uint8_t* image)
{
    const int count = std::min<int>(GetWord(image, DirCount), MaxEntries);
    const int stride = GetWord(image, DirStride);
    const int taken = std::min(stride, EntrySize);
    uint8_t* work = image + WorkDirectory;
    std::memset(work, 0, MaxEntries * EntrySize);
    int copied = 0;
    for (; copied < count; ++copied) {
        const Source entry{GetWord(image, DirOffset) + static_cast<long long>(copied) * stride, 0,
                           taken, 1};
        if (!InsideRadioRegion(entry))
            break;
        std::memcpy(work + copied * EntrySize, image + entry.offset, taken);
    }
    return copied;
}

// The first directory entry of every block id the unpacking asks for (null for none), found in
// one pass instead of one search per block.
using EntryIndex = std::array<const uint8_t*, TrailerBlock + 1>;
static_assert(std::ranges::max(UnpackOrder) < EntryIndex{}.size());

EntryIndex IndexEntries(const uint8_t* image, int entries)
{
    EntryIndex index{};
    for (int k = entries - 1; k >= 0; --k) {
        const uint8_t* entry = image + WorkDirectory + k * EntrySize;
        const uint16_t id = GetWord(entry, 0);
        if (id < index.size())
            index[id] = entry;
    }
    return index;
}

// The records of a directory entry as the radio wrote them.
Source EntrySource(const uint8_t* image, const Block& block, const Entry& entry)
{
    const long long offset = static_cast<long long>(entry.address) - GetWord(image, BaseWord) + Base;
    if (!block.list)
        return {offset, 0, std::min(entry.recordSize, static_cast<uint16_t>(block.recordSize)), 1};
    return {offset, entry.recordSize, std::min<long long>(entry.recordSize, block.recordSize),
            std::min<long long>(entry.count, block.slots)};
}

// All slots of the table, packed with the table's own record size, from a pool at pool::Base.
Source DefaultSource(const uint8_t*, const Block& block, const Entry& entry)
{
    return {entry.address, block.recordSize, block.recordSize, block.slots};
}

bool IsFixedBlock(uint16_t id)
{
    return std::find(std::begin(FixedBlocks), std::end(FixedBlocks), id) != std::end(FixedBlocks);
}

// Unpacks the blocks of the directory.
template <typename SourceOf>
UnpackReport UnpackBlocks(cmcEeprom& image, SourceOf sourceOf)
{
    UnpackReport report;
    uint8_t* p = image.Data();
    if (image.Size() < cmcEeprom::ImageSize || p[DirMarker] != 0x00 || p[DirMarker + 1] != 0x01) {
        report.noDirectory = true;
        return report;
    }
    const int entries = CopyDirectory(p);
    report.lostEntries = GetWord(p, DirCount) - entries;
    const EntryIndex index = IndexEntries(p, entries);
    for (const uint16_t id : UnpackOrder) {
        const uint8_t* entry = index[id];
        const Block* block = FindBlock(id);
        if (!block)
            continue;
        if (!entry) {
            if (IsFixedBlock(id))
                report.skipped.push_back(id);
            continue;
        }
        const Source source = sourceOf(p, *block, ReadEntry(entry));
        if (!InsideRadioRegion(source)) {
            report.skipped.push_back(id);
            continue;
        }
        if (id == SettingsBlock)
            std::memset(p + block->table, 0, block->recordSize);
        if (source.stride == block->recordSize && source.copyLength == block->recordSize)
            std::memcpy(p + block->table, p + source.offset,
                        static_cast<size_t>(source.count * block->recordSize));
        else
            for (long long r = 0; r < source.count; ++r)
                std::memcpy(p + block->table + r * block->recordSize,
                            p + source.offset + r * source.stride, source.copyLength);
        if (id == AliasBlock)
            SetAliasCount(p, static_cast<int>(source.count));
    }
    return report;
}

// Builds the pool block by block, each right after the previous one, with its directory entry
// in the working copy of the directory.
class PoolWriter {
public:
    explicit PoolWriter(uint8_t* image) : p_(image) {}

    // The fixed blocks, which always fit.
    void Put(uint16_t id, int count)
    {
        const Block& block = *FindBlock(id);
        const int length = block.recordSize * count;
        std::memmove(p_ + end_, p_ + block.table, length);
        uint8_t* entry = p_ + WorkDirectory + entries_ * EntrySize;
        SetWord(entry, 0, id);
        SetWord(entry, 2, static_cast<uint16_t>(block.recordSize));
        SetWord(entry, 4, static_cast<uint16_t>(count));
        SetWord(entry, 6, static_cast<uint16_t>(end_));
        ++entries_;
        end_ += length;
    }

    // A block that may not fit: it overflows the pool when it would end beyond the limit.
    void PutIfFits(uint16_t id, int count)
    {
        if (Fits(FindBlock(id)->recordSize * count))
            Put(id, count);
        else
            overflow_ = true;
    }

    // The variable blocks: after the first one that did not fit, none is appended.
    void PutEach(std::initializer_list<uint16_t> ids)
    {
        for (const uint16_t id : ids)
            if (!overflow_)
                PutIfFits(id, FindBlock(id)->slots);
    }

    void PutCounted(uint16_t id, int count)
    {
        if (!overflow_)
            PutIfFits(id, count);
    }

    // Raw bytes after the blocks; they overflow the pool when they do not fit.
    void PutBytes(const uint8_t* bytes, int length)
    {
        if (!Fits(length)) {
            overflow_ = true;
            return;
        }
        std::memmove(p_ + end_, bytes, length);
        end_ += length;
    }

    int End() const { return end_; }
    int Entries() const { return entries_; }
    bool Overflow() const { return overflow_; }
    void SetOverflow() { overflow_ = true; }

private:
    bool Fits(int length) const { return end_ + length <= Limit; }

    uint8_t* p_;
    int end_ = Base;
    int entries_ = 0;
    bool overflow_ = false;
};

} // namespace

UnpackReport Unpack(cmcEeprom& image)
{
    UnpackReport report = UnpackBlocks(image, EntrySource);
    report.badSignature = !report.noDirectory && !PoolEndsWithSignature(image);
    return report;
}

bool PoolEndsWithSignature(const cmcEeprom& image)
{
    if (image.Size() < cmcEeprom::ImageSize)
        return false;
    const uint8_t* p = image.Data();
    constexpr int length = sizeof Signature;
    const int signature = Base + GetWord(p, PoolEnd) - length - GetWord(p, BaseWord);
    if (signature < Base || signature + length > Limit)
        return false;
    return std::memcmp(p + signature, Signature, sizeof Signature) == 0;
}

void UnpackDefaults(cmcEeprom& image)
{
    if (UnpackBlocks(image, DefaultSource).noDirectory)
        return;
    uint8_t* p = image.Data();
    // The initial files hold 160 channels; the other slots start as blank copies of the first.
    constexpr int FirstBlankSlot = 160;
    uint8_t* channels = p + MemMap::ChannelTable;
    for (int slot = FirstBlankSlot; slot < MemMap::ChannelSlots; ++slot) {
        uint8_t* record = channels + slot * MemMap::ChannelRecordSize;
        std::memcpy(record, channels, MemMap::ChannelRecordSize);
        std::memset(record, 0, 8);
    }
    SetAliasCount(p, 0);
}

bool Pack(cmcEeprom& image, int modelType)
{
    if (image.Size() < cmcEeprom::ImageSize)
        return true;
    const ModelType m = ModelOf(modelType);
    uint8_t* p = image.Data();
    const Block& zeros = *FindBlock(39);
    std::memset(p + Base, 0, RadioEnd - Base);
    std::memset(p + zeros.table, 0, zeros.recordSize);
    std::memset(p + WorkDirectory, 0, MaxEntries * EntrySize);
    SetWord(p, BaseWord, Base);

    PoolWriter pool(p);
    for (const uint16_t id : {39, 2, 5, 12, 15})
        pool.Put(id, FindBlock(id)->slots);
    if (m == ModelType::VeltPmr) {
        pool.Put(27, FindBlock(27)->slots);
        pool.Put(32, FindBlock(32)->slots);
    }
    pool.Put(FixedEndBlock, 1);
    SetWord(p, FixedEnd, static_cast<uint16_t>(pool.End()));

    if (m == ModelType::RIva446) {
        pool.PutEach({21});
        pool.PutCounted(ChannelsInBanksBlock, TotalChannels(p));
        pool.PutEach({23});
    }
    pool.PutEach({3, 6, 7, 8, 9, 10, 11, 13, 14, 16, 17, 18, 19, 20});
    if (m == ModelType::VeltPmr)
        pool.PutEach({28, 29, 26, 25, 24, 30, 31, 33});
    if (m == ModelType::RIva446)
        pool.PutEach({34, 35, 36, 37, 38});
    pool.PutEach({41, 42});
    pool.PutCounted(AliasBlock, AliasCount(p));

    if (!pool.Overflow()) {
        const int used = pool.End() + 8 + EntrySize * pool.Entries();
        if (used > UsedLimit)
            pool.SetOverflow();
        else
            SetWord(p, UsedSize, static_cast<uint16_t>(used));
    }
    // The trailer goes in whenever it fits, even after an overflow.
    pool.PutIfFits(TrailerBlock, 1);
    if (pool.Overflow())
        return true;

    const int directory = pool.End();
    pool.PutBytes(p + WorkDirectory, EntrySize * pool.Entries());
    if (pool.Overflow())
        return true;
    p[DirMarker] = 0x00;
    p[DirMarker + 1] = 0x01;
    SetWord(p, DirStride, EntrySize);
    SetWord(p, DirCount, static_cast<uint16_t>(pool.Entries()));
    SetWord(p, DirOffset, static_cast<uint16_t>(directory));

    pool.PutBytes(reinterpret_cast<const uint8_t*>(Signature), sizeof Signature);
    if (pool.Overflow())
        return true;
    SetWord(p, PoolEnd, static_cast<uint16_t>(pool.End()));
    return false;
}
