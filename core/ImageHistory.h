#pragma once
// The document's steps as changed bytes: after each user action the image is compared with the
// state the history last saw, and the bytes that differ become one step holding their address
// ranges with the old and the new bytes. Undo puts a step's old bytes back, redo its new ones.
// Nothing but the changed bytes is kept per step, whatever wrote them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/AddressRange.h"
#include "model/cmcEeprom.h"

struct HistoryStep {
    std::vector<AddressRange> ranges; // ascending, inclusive
    std::vector<std::uint8_t> before; // the ranges' old bytes, one range after the other
    std::vector<std::uint8_t> after;  // their new bytes
};

class ImageHistory {
public:
    ImageHistory() = default;
    ImageHistory(const ImageHistory&) = delete;
    ImageHistory& operator=(const ImageHistory&) = delete;

    // No steps; the image is the state from which steps are counted.
    void Start(const cmcEeprom& image);
    // The bytes in which the image differs from the last state seen become a step, and the
    // steps that could have been redone go; null when nothing differs.
    const HistoryStep* Record(const cmcEeprom& image);
    // Whether the image differs from the last state seen: a change not yet recorded.
    bool Pending(const cmcEeprom& image) const;

    bool CanUndo() const { return position_ > 0; }
    bool CanRedo() const { return position_ < steps_.size(); }
    // The step Undo or Redo would apply; null when there is none.
    const HistoryStep* NextUndo() const { return CanUndo() ? &steps_[position_ - 1] : nullptr; }
    const HistoryStep* NextRedo() const { return CanRedo() ? &steps_[position_] : nullptr; }
    // Puts the step's old (Undo) or new (Redo) bytes into the image, which must hold no pending
    // change; returns the step applied, null when there was none.
    const HistoryStep* Undo(cmcEeprom& image);
    const HistoryStep* Redo(cmcEeprom& image);

    // Steps applied now: 0 at the start, Size() after the last.
    std::size_t Position() const { return position_; }
    std::size_t Size() const { return steps_.size(); }
    // Bytes the steps hold: their ranges and their old and new bytes.
    std::size_t KeptBytes() const;

private:
    cmcEeprom seen_;
    std::vector<HistoryStep> steps_;
    std::size_t position_ = 0;
};

// Puts the step's old (`undo`) or new bytes into the image.
void PutStepBytes(cmcEeprom& image, const HistoryStep& step, bool undo);

// The ranges in which `second` differs from `first` (images of one size), with runs of equal
// bytes shorter than a few bytes taken into the ranges around them.
std::vector<AddressRange> ChangedRanges(const cmcEeprom& first, const cmcEeprom& second);
