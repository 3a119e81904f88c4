#pragma once
// The bytes in which two images differ without any page showing it. Only bytes that mean
// something by themselves are looked at: the packed list pool, its header words and the working
// copy of its directory are rebuilt from the working tables, and the entries of the list tables
// are shown by the pages that list them. A range of differing bytes counts as shown when
// putting the second image's bytes into the first changes what a page shows; a range that
// does is split in halves until the parts that show nothing are found.
#include <functional>
#include <vector>

class cmcEeprom;

struct ByteRange {
    int first = 0;
    int last = 0;

    bool operator==(const ByteRange&) const = default;
};

// Whether the pages of `trial` read otherwise than those of the first image.
using ShowsDifference = std::function<bool(const cmcEeprom& trial)>;

// Runs of differing bytes outside the rebuilt and listed places.
std::vector<ByteRange> DifferingRanges(const cmcEeprom& first, const cmcEeprom& second);

// The parts of `ranges` that show nothing.
std::vector<ByteRange> UnshownRanges(const cmcEeprom& first, const cmcEeprom& second,
                                     const std::vector<ByteRange>& ranges, const ShowsDifference& shows);
