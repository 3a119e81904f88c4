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
