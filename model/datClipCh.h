#pragma once
// The clipboard of record operations. A channel put into a slot takes the slot's bank trunking
// flag and the emergency-assigned state, and brings its own priority and emergency marks, so
// that those marks travel with a moved channel; with "keep marks" the slot keeps all its marks
// instead (pasting and clearing leave the special channels where they are).
#include "model/cmcClipCh.h"

class datClipCh : public cmcClipCh {
public:
    // PutAll with every target entry keeping its channel marks.
    void PutAllKeepMarks(uint8_t* image, uint32_t kind, int32_t first, int32_t count);

    void PutOne(uint8_t* image, uint32_t kind, int32_t index, const datCh& record) override;

private:
    bool keepMarks_ = false;
};
