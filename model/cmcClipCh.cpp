/*
 * Holds copied channel records of one kind for pasting. Take loads count records from an image,
 * and PutAll writes them back at a given position, as far as both the clip and the target reach.
 */
#include "model/cmcClipCh.h"

#include <algorithm>

void cmcClipCh::Empty()
{
    kind_ = 0;
    first_ = 0;
    records_.clear();
}

void cmcClipCh::Take(uint8_t* image, uint32_t kind, int32_t first, int32_t count)
{
    // Emptied first, so an earlier clip never mixes into the new one.
    Empty();
    kind_ = kind;
    first_ = first;
    for (int32_t i = 0; i < count; ++i) {
        datCh record(image);
        record.LoadRecord(kind, first + i);
        records_.push_back(record);
    }
}

bool cmcClipCh::Accepts(uint32_t kind) const
{
    // Kind 0 marks an empty clip, which accepts nothing.
    return kind_ != 0 && kind_ == kind;
}

void cmcClipCh::PutAll(uint8_t* image, uint32_t kind, int32_t first, int32_t count)
{
    if (!Accepts(kind))
        return;
    // A clip of 5 pasted over 3 rows writes 3 records; pasted over 8 rows, it writes 5.
    const int32_t n = std::min(count, Count());
    for (int32_t i = 0; i < n; ++i)
        PutOne(image, kind, first + i, records_[i]);
}

void cmcClipCh::PutOne(uint8_t* image, uint32_t kind, int32_t index, const datCh& record)
{
    // Only the local copy is rebound, so the clipboard's record keeps its own binding and index.
    datCh entry = record;
    entry.Rebind(image);
    entry.kind = kind;
    entry.index = index;
    entry.StoreRecord();
}
