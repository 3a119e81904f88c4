/*
 * Implements the entry moves with two helpers. MoveEntries takes a whole run into a datClipCh
 * before putting any of it back, so overlapping source and destination ranges work. PutBlank
 * copies one entry from the blank image and keeps the slot's marks. For channel kinds, references
 * are renumbered before the entries move.
 */
#include "model/EntryShifts.h"

#include "model/ChannelReferences.h"
#include "model/datClipCh.h"

namespace {

// Entries from ... from + count - 1 go to to ... to + count - 1, marks travelling.
void MoveEntries(uint8_t* image, uint32_t kind, int from, int count, int to)
{
    datClipCh moved;
    moved.Take(image, kind, from, count);
    moved.PutAll(image, kind, to, count);
}

void PutBlank(uint8_t* image, uint8_t* blank, uint32_t kind, int index)
{
    datClipCh fresh;
    fresh.Take(blank, kind, index, 1);
    fresh.PutAllKeepMarks(image, kind, index, 1);
}

// Resets what referred to the channel `gone` and renumbers the other references by `shift`.
bool FollowChannels(uint8_t* image, uint8_t* blank, int gone, const std::function<int(int)>& shift)
{
    // Both calls run before their results are combined, so a reset emergency channel cannot
    // short-circuit the renumbering.
    const bool emergency = ReleaseEmergency(image, gone);
    const bool references = RenumberReferences(image, blank, [&](int r) {
        return r == gone ? references::Dropped : shift(r);
    });
    return emergency || references;
}

} // namespace

bool InsertEntry(uint8_t* image, uint8_t* blank, uint32_t kind, int c, int end)
{
    // An index outside 0 ... end - 1 changes nothing and reports no reset.
    if (c < 0 || c >= end)
        return false;
    bool reset = false;
    if (IsChannelKind(kind))
        reset = FollowChannels(image, blank, end - 1, [&](int r) { return r >= c && r < end - 1 ? r + 1 : r; });
    MoveEntries(image, kind, c, end - 1 - c, c + 1);
    PutBlank(image, blank, kind, c);
    return reset;
}

bool RemoveEntry(uint8_t* image, uint8_t* blank, uint32_t kind, int b, int end)
{
    if (b < 0 || b >= end)
        return false;
    bool reset = false;
    if (IsChannelKind(kind))
        reset = FollowChannels(image, blank, b, [&](int r) { return r > b && r < end ? r - 1 : r; });
    MoveEntries(image, kind, b + 1, end - 1 - b, b);
    PutBlank(image, blank, kind, end - 1);
    return reset;
}

void CarryBlock(uint8_t* image, uint8_t* blank, uint32_t kind, int first, int last, int direction)
{
    if (last < first)
        return;
    const int size = last - first + 1;
    const int neighbour = direction > 0 ? last + 1 : first - 1;
    const int neighbourTo = direction > 0 ? first : last;
    if (IsChannelKind(kind))
        RenumberReferences(image, blank, [&](int r) {
            if (r == neighbour)
                return neighbourTo;
            return r >= first && r <= last ? r + direction : r;
        });
    // The neighbour is taken first because the block's move overwrites it. For example, with first
    // 3, last 5 and +1, entry 6 is kept, 3 ... 5 move to 4 ... 6, and the kept entry lands on 3.
    datClipCh other;
    other.Take(image, kind, neighbour, 1);
    MoveEntries(image, kind, first, size, first + direction);
    other.PutAll(image, kind, neighbourTo, 1);
}
