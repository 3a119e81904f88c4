#include "model/datClipCh.h"

namespace {

// Marks that belong to the slot (or to the whole image) rather than to the channel in it.
constexpr uint8_t SlotMarks = datCh::EmergencyNotAssigned | datCh::BankTrunking;

} // namespace

void datClipCh::PutAllKeepMarks(uint8_t* image, uint32_t kind, int32_t first, int32_t count)
{
    keepMarks_ = true;
    PutAll(image, kind, first, count);
    keepMarks_ = false;
}

void datClipCh::TakeBlank(uint8_t* blankImage, uint32_t kind, int32_t first, int32_t count)
{
    Take(blankImage, kind, first, count);
    if (!IsChannelKind(kind))
        return;
    for (datCh& record : Records()) {
        record.inUse = false;
        record.rxFrequency = 0;
        record.txFrequency = 0;
    }
}

void datClipCh::PutOne(uint8_t* image, uint32_t kind, int32_t index, const datCh& record)
{
    datCh target(image);
    target.LoadRecord(kind, index);
    datCh entry = record;
    if (keepMarks_)
        entry.marks = target.marks;
    else
        entry.marks = static_cast<uint8_t>((record.marks & ~SlotMarks) | (target.marks & SlotMarks));
    cmcClipCh::PutOne(image, kind, index, entry);
}
