#pragma once
// The arithmetic of channel frequencies: typed MHz text to Hz, snapping to the channel raster,
// the coverage lines that allow or refuse a frequency, the text of a frequency and the fixed
// list of the licence-free band. Pure: the cells read and write the records.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/TypedNumber.h"

// A raster: candidates are base steps apart and must be a multiple of one of two spacings.
struct ChannelRaster {
    std::int32_t baseStep;
    std::int32_t spacingA;
    std::int32_t spacingB;
};
constexpr ChannelRaster FullBandRaster{1'250, 5'000, 6'250};
constexpr ChannelRaster FreeBandRaster{625, 2'500, 3'125};

constexpr std::int32_t BandLowHz = 241'000'000;
constexpr std::int32_t BandHighHz = 250'995'000;
constexpr std::int32_t FreeBandTypedHighHz = 799'999'999;

// Digits and "." of the text (at most nine characters) read as MHz, rounded to Hz and held
// within low ... high; refused when no digit was typed.
TypedNumber TypedHz(std::string_view text, std::int32_t lowHz, std::int32_t highHz);

// The first raster point at or above f that lies within the precision f was typed with (the
// largest power of ten up to 100 kHz dividing f); nothing when there is none.
std::optional<std::int32_t> SnapToRaster(std::int32_t hz, ChannelRaster raster);

// Coverage lines "c:lower-upper" (Hz): the first whole line whose range holds the frequency
// decides, class '0' allowing and '1' refusing; reading stops at an empty line or "#". A
// frequency that no line decides is allowed.
bool CoverageAllows(std::span<const std::string> lines, std::int32_t hz);

// "MHz.decimals" with six decimals.
std::string FrequencyText(std::int32_t hz);
// The same without the trailing zeros past the kHz, as messages quote it: "250.995".
std::string ShortFrequencyText(std::int32_t hz);

// The licence-free band's 24 channels: eight 12.5 kHz channels, then sixteen 6.25 kHz ones.
constexpr int FreeBandChannels = 24;
std::int32_t FreeBandFrequency(int position);
// The position of a frequency in the list; 0 when it is not there.
int FreeBandPosition(std::int32_t hz);
