/*
 * Pure arithmetic on Hz values held in int32. Typed MHz text is filtered and rounded to Hz,
 * snapped upward onto a raster, checked against coverage lines, formatted as text, and mapped to
 * and from the 24 licence-free channels. No state is shared, and Precision is used only by
 * SnapToRaster.
 */
#include "model/ChannelFrequency.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::size_t TypedLimit = 9;
constexpr double HzPerMHz = 1'000'000.0;
constexpr std::int32_t CoarsestPrecision = 100'000;
constexpr int TenFold = 10;
constexpr std::size_t ShortDecimals = 3;  // kHz are always shown

// The length of "0:136000000-174000000": shorter or longer lines are not read.
constexpr std::size_t CoverageLineLength = 21;
constexpr char AllowedClass = '0';
constexpr char RefusedClass = '1';

constexpr std::int32_t FreeBandFirst = 446'006'250;
constexpr std::int32_t FreeBandWideStep = 12'500;
constexpr int FreeBandWideChannels = 8;
constexpr std::int32_t FreeBandNarrowFirst = 446'103'125;
constexpr std::int32_t FreeBandNarrowStep = 6'250;

// The coarsest power of ten, up to 100 kHz, that divides hz.
std::int32_t Precision(std::int32_t hz)
{
    // Example: 241006000 is divisible by 10, 100 and 1000 but not by 10000, so the result is 1000;
    // 0 and any multiple of 100000 stop at the 100000 cap.
    std::int32_t precision = 1;
    while (precision < CoarsestPrecision && hz % (precision * TenFold) == 0)
        precision *= TenFold;
    return precision;
}

} // namespace

TypedNumber TypedHz(std::string_view text, std::int32_t lowHz, std::int32_t highHz)
{
    std::string kept;
    bool digit = false;
    for (const char c : text) {
        // Characters after the ninth kept one are ignored. Letters, commas and signs are skipped
        // without ending the scan, so "446,00625" keeps "44600625".
        if (kept.size() == TypedLimit)
            break;
        if ((c >= '0' && c <= '9') || c == '.') {
            kept += c;
            digit = digit || c != '.';
        }
    }
    if (!digit)
        return Refused(TypedFit::Unreadable);
    // Adding 0.5 before the truncating cast rounds to the nearest Hz: "446.00625" gives
    // 446006250.5, which becomes 446006250.
    return HeldWithin(static_cast<std::int64_t>(std::strtod(kept.c_str(), nullptr) * HzPerMHz + 0.5), lowHz, highHz);
}

std::optional<std::int32_t> SnapToRaster(std::int32_t hz, ChannelRaster raster)
{
    // The search starts at the 100 kHz boundary at or below hz, and baseStep divides 100000 for
    // both rasters, so r visits whole multiples of baseStep. Example on FullBandRaster: 241006000
    // has precision 1000 and limit 241006999, and 241006250 is the first step at or above hz that
    // is a multiple of 6250, so it is returned.
    const std::int64_t limit = static_cast<std::int64_t>(hz) + Precision(hz) - 1;
    for (std::int64_t r = hz - hz % CoarsestPrecision; r <= limit; r += raster.baseStep)
        if (r >= hz && (r % raster.spacingA == 0 || r % raster.spacingB == 0))
            return static_cast<std::int32_t>(r);
    return std::nullopt;
}

bool CoverageAllows(std::span<const std::string> lines, std::int32_t hz)
{
    for (const std::string& line : lines) {
        if (line.empty() || line == "#")
            break;
        if (line.size() != CoverageLineLength)
            continue;
        char cls = 0;
        long lower = 0;
        long upper = 0;
        if (std::sscanf(line.c_str(), "%c:%ld-%ld", &cls, &lower, &upper) != 3 || hz < lower || hz > upper)
            continue;
        if (cls == AllowedClass)
            return true;
        if (cls == RefusedClass)
            return false;
    }
    return true;
}

std::string FrequencyText(std::int32_t hz)
{
    char text[32];
    std::snprintf(text, sizeof text, "%d.%06d", hz / 1'000'000, hz % 1'000'000);
    return text;
}

std::string ShortFrequencyText(std::int32_t hz)
{
    std::string text = FrequencyText(hz);
    // At least three decimals stay: "250.995000" becomes "250.995" and "446.006250" becomes
    // "446.00625".
    const std::size_t shortest = text.find('.') + 1 + ShortDecimals;
    while (text.size() > shortest && text.back() == '0')
        text.pop_back();
    return text;
}

std::int32_t FreeBandFrequency(int position)
{
    // Position 8 gives 446103125 and position 23 gives 446196875.
    if (position < FreeBandWideChannels)
        return FreeBandFirst + FreeBandWideStep * position;
    return FreeBandNarrowFirst + FreeBandNarrowStep * (position - FreeBandWideChannels);
}

int FreeBandPosition(std::int32_t hz)
{
    for (int position = 0; position < FreeBandChannels; ++position)
        if (FreeBandFrequency(position) == hz)
            return position;
    return 0;
}
