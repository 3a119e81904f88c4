/*
 * Records the image's changes as steps of changed bytes and moves between them. ChangedRanges
 * finds where an image differs from the copy the history last saw. Record stores those ranges with
 * their old and new bytes through BytesOf and brings the copy up to date. Undo and Redo write a
 * step's bytes through PutStepBytes into both the image and the copy, so the copy keeps matching
 * the image. The position counts the applied steps, and recording a new step drops every step
 * beyond it.
 */
#include "core/ImageHistory.h"

#include <algorithm>
#include <cstring>

namespace {

// Equal bytes between two changes that are kept in one range rather than starting another: a
// range costs more to hold than a few bytes.
constexpr std::int32_t JoinedGap = 8;
// Blocks compared at once before looking at single bytes: most of an image does not change.
constexpr std::int32_t ScanBlock = 64;

// Concatenates the inclusive ranges' bytes in range order. PutStepBytes reads them back in the
// same order with a running offset, so `before` and `after` must be built from the same ranges.
std::vector<std::uint8_t> BytesOf(const cmcEeprom& image, const std::vector<AddressRange>& ranges)
{
    std::vector<std::uint8_t> bytes;
    for (const AddressRange& range : ranges)
        bytes.insert(bytes.end(), image.Data() + range.first, image.Data() + range.last + 1);
    return bytes;
}

} // namespace

void PutStepBytes(cmcEeprom& image, const HistoryStep& step, bool undo)
{
    const std::vector<std::uint8_t>& bytes = undo ? step.before : step.after;
    std::size_t from = 0;
    for (const AddressRange& range : step.ranges) {
        const std::int32_t length = range.last - range.first + 1;
        image.WriteBlock(range.first, bytes.data() + from, length);
        from += static_cast<std::size_t>(length);
    }
}

std::vector<AddressRange> ChangedRanges(const cmcEeprom& first, const cmcEeprom& second)
{
    std::vector<AddressRange> ranges;
    const std::int32_t size = std::min(first.Size(), second.Size());
    const std::uint8_t* a = first.Data();
    const std::uint8_t* b = second.Data();
    // A 64-byte block that compares equal is skipped whole, and only a differing block is walked
    // byte by byte.
    for (std::int32_t block = 0; block < size; block += ScanBlock) {
        const std::int32_t end = std::min(block + ScanBlock, size);
        if (std::memcmp(a + block, b + block, static_cast<std::size_t>(end - block)) == 0)
            continue;
        for (std::int32_t at = block; at < end; ++at) {
            if (a[at] == b[at])
                continue;
            // Joins while the distance from the last change is at most JoinedGap. Changes at 10
            // and 18 form one range 10–18 with 7 equal bytes inside, while 10 and 19 make two
            // ranges. This also joins across block borders, because ranges.back() carries over.
            if (!ranges.empty() && at - ranges.back().last <= JoinedGap)
                ranges.back().last = at;
            else
                ranges.push_back({at, at});
        }
    }
    return ranges;
}

void ImageHistory::Start(const cmcEeprom& image)
{
    seen_.Assign(image);
    steps_.clear();
    position_ = 0;
}

const HistoryStep* ImageHistory::Record(const cmcEeprom& image)
{
    std::vector<AddressRange> ranges = ChangedRanges(seen_, image);
    if (ranges.empty())
        return nullptr;
    HistoryStep step{std::move(ranges), {}, {}};
    step.before = BytesOf(seen_, step.ranges);
    step.after = BytesOf(image, step.ranges);
    // Writes the new bytes into the seen copy rather than copying the whole image, so seen_ now
    // matches the image within the compared size.
    PutStepBytes(seen_, step, false);
    // The steps past the position are the undone ones; they go before the new step is appended.
    steps_.resize(position_);
    steps_.push_back(std::move(step));
    position_ = steps_.size();
    return &steps_.back();
}

bool ImageHistory::Pending(const cmcEeprom& image) const { return image.Differs(seen_); }

const HistoryStep* ImageHistory::Undo(cmcEeprom& image)
{
    if (!CanUndo())
        return nullptr;
    // The image and seen_ both get the old bytes, so the next Record finds no difference left by
    // this undo. The returned pointer lives in steps_ and holds only until Record or Start changes
    // it.
    const HistoryStep& step = steps_[--position_];
    PutStepBytes(image, step, true);
    PutStepBytes(seen_, step, true);
    return &step;
}

const HistoryStep* ImageHistory::Redo(cmcEeprom& image)
{
    if (!CanRedo())
        return nullptr;
    const HistoryStep& step = steps_[position_++];
    PutStepBytes(image, step, false);
    PutStepBytes(seen_, step, false);
    return &step;
}

std::size_t ImageHistory::KeptBytes() const
{
    std::size_t bytes = 0;
    for (const HistoryStep& step : steps_)
        bytes += step.ranges.size() * sizeof(AddressRange) + step.before.size() + step.after.size();
    return bytes;
}
