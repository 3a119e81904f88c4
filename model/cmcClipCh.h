#pragma once
// The record clipboard: entries of one record kind taken from an image, to be put into an image
// again at another place. The records are copies; putting them leaves the clipboard as taken.
#include <cstdint>
#include <vector>

#include "model/datCh.h"

class cmcClipCh {
public:
    virtual ~cmcClipCh() = default;

    // Forgets the records: the clipboard then accepts no kind.
    void Empty();
    // Empties, then takes entries first ... first + count - 1 of `kind` from the image.
    void Take(uint8_t* image, uint32_t kind, int32_t first, int32_t count);
    // Whether the clipboard holds records of `kind` (never of kind 0).
    bool Accepts(uint32_t kind) const;
    // When the clipboard accepts `kind`: puts its records at first, first + 1, ..., at most
    // `count` of them.
    void PutAll(uint8_t* image, uint32_t kind, int32_t first, int32_t count);
    // Stores `record` into the image as entry `index` of `kind`.
    virtual void PutOne(uint8_t* image, uint32_t kind, int32_t index, const datCh& record);

    uint32_t Kind() const { return kind_; }
    int32_t First() const { return first_; }
    int32_t Count() const { return static_cast<int32_t>(records_.size()); }

protected:
    std::vector<datCh>& Records() { return records_; }

private:
    uint32_t kind_ = 0;
    int32_t first_ = 0;
    std::vector<datCh> records_;
};
