/*
 * Loads and stores one entry through the record codecs, choosing the channel or the list codec by
 * kind. StoreRecord encodes and then reloads, so the object reflects the image afterwards; an
 * index outside the kind's table is never read or written.
 */
#include "model/datCh.h"

#include "model/RecordCodecs.h"

datCh::datCh(uint8_t* image) : image_(image) {}

void datCh::Clear()
{
    *this = datCh(image_);
}

void datCh::LoadRecord(uint32_t newKind, int32_t newIndex)
{
    Clear();
    kind = newKind;
    index = newIndex;
    Decode();
}

void datCh::StoreRecord()
{
    if (!HasEntry())
        return;
    if (IsChannelKind(kind))
        EncodeChannel(*this);
    else
        EncodeListEntry(*this);
    Reload();
}

void datCh::Reload()
{
    LoadRecord(kind, index);
}

bool datCh::HasEntry() const
{
    return image_ != nullptr && index >= 0 && index < KindInfo(kind).entries;
}

void datCh::Decode()
{
    if (!HasEntry())
        return;
    if (IsChannelKind(kind))
        DecodeChannel(*this);
    else
        DecodeListEntry(*this);
}
