/*
 * Finds the bytes in which two images differ and narrows them to the ranges that no page reveals.
 * DifferingRanges compares both images up to the shorter size, skips the places masked out by
 * ComparedPlaces, and merges neighbouring differing addresses into runs. UnshownRanges hands each
 * run to one RangeSplitter. The splitter tests a range by copying the second image's bytes into a
 * trial copy of the first and asking the caller's predicate, and it bisects any range that shows
 * until only the silent parts remain.
 */
#include "core/UnshownBytes.h"

#include <algorithm>

#include "model/MemoryMap.h"
#include "model/PoolBlocks.h"
#include "model/cmcEeprom.h"

namespace {

constexpr int PoolHeaderEnd = pool::DirOffset + 2; // the directory offset is a word

// Places whose bytes are not compared one by one.
std::vector<bool> ComparedPlaces(int size)
{
    // True marks a compared byte. Each exclusion clamps both ends to the image, so a region lying
    // partly or wholly past `size` is cut or dropped.
    std::vector<bool> compared(static_cast<std::size_t>(size), true);
    const auto exclude = [&](int first, int end) {
        std::fill(compared.begin() + std::clamp(first, 0, size), compared.begin() + std::clamp(end, 0, size), false);
    };
    exclude(pool::FixedEnd, PoolHeaderEnd);
    exclude(pool::Base, pool::RadioEnd);
    exclude(pool::WorkDirectory, pool::WorkDirectory + pool::MaxEntries * pool::EntrySize);
    // Only blocks that are lists have their tables masked; a table spans recordSize times slots
    // bytes from block.table.
    for (const pool::Block& block : pool::AllBlocks())
        if (block.list)
            exclude(block.table, block.table + block.recordSize * block.slots);
    return compared;
}

void CopyRange(cmcEeprom& into, const cmcEeprom& from, ByteRange range)
{
    // ByteRange is inclusive at both ends, hence the + 1: range {4, 7} writes 4 bytes.
    into.WriteBlock(range.first, from.Data() + range.first, range.last - range.first + 1);
}

// Keeps one trial image that starts as a copy of the first image and is restored after every test,
// so each test sees the first image changed only in the range under test.
class RangeSplitter {
public:
    RangeSplitter(const cmcEeprom& first, const cmcEeprom& second, const ShowsDifference& shows)
        : first_(first), second_(second), shows_(shows)
    {
        trial_.Assign(first);
    }

    void Split(ByteRange range, std::vector<ByteRange>& unshown)
    {
        // A silent range is kept whole and joins the previous one when it starts right after it.
        // Halves are visited left to right, so if {0, 7} shows but {0, 3} and {4, 7} are both
        // silent, they join back into {0, 7}.
        if (!Shows(range)) {
            if (!unshown.empty() && unshown.back().last + 1 == range.first)
                unshown.back().last = range.last;
            else
                unshown.push_back(range);
            return;
        }
        // A single byte that shows cannot be split further, so it is dropped as shown.
        if (range.first == range.last)
            return;
        // The left half takes the middle byte: {0, 7} splits into {0, 3} and {4, 7}, and {4, 6}
        // splits into {4, 5} and {6, 6}.
        const int middle = range.first + (range.last - range.first) / 2;
        Split({range.first, middle}, unshown);
        Split({middle + 1, range.last}, unshown);
    }

private:
    bool Shows(ByteRange range)
    {
        // The second image's bytes go in, the predicate is asked, and the first image's bytes go
        // back, so the trial is unchanged for the next test.
        CopyRange(trial_, second_, range);
        const bool shows = shows_(trial_);
        CopyRange(trial_, first_, range);
        return shows;
    }

    const cmcEeprom& first_;
    const cmcEeprom& second_;
    const ShowsDifference& shows_;
    cmcEeprom trial_;
};

} // namespace

std::vector<ByteRange> DifferingRanges(const cmcEeprom& first, const cmcEeprom& second)
{
    // Bytes past the end of the shorter image are never compared.
    const int size = std::min(first.Size(), second.Size());
    const std::vector<bool> compared = ComparedPlaces(size);
    std::vector<ByteRange> ranges;
    for (int address = 0; address < size; ++address) {
        if (!compared[static_cast<std::size_t>(address)] || first.Data()[address] == second.Data()[address])
            continue;
        // Neighbouring differing addresses form one run, and a masked or equal byte ends it:
        // differences at 10, 11 and 13 give {10, 11} and {13, 13}.
        if (!ranges.empty() && ranges.back().last + 1 == address)
            ranges.back().last = address;
        else
            ranges.push_back({address, address});
    }
    return ranges;
}

std::vector<ByteRange> UnshownRanges(const cmcEeprom& first, const cmcEeprom& second,
                                     const std::vector<ByteRange>& ranges, const ShowsDifference& shows)
{
    // One splitter serves all ranges, so the trial copy of the first image is made only once.
    RangeSplitter splitter(first, second, shows);
    std::vector<ByteRange> unshown;
    for (const ByteRange& range : ranges)
        splitter.Split(range, unshown);
    return unshown;
}
