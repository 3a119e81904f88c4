#include "cells/TextContrast.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

constexpr std::uint32_t Black = 0x000000;
constexpr std::uint32_t White = 0xFFFFFF;
// Steps of the search for the least blend: enough for every 8-bit channel value.
constexpr int BlendSearchSteps = 16;

double Linear(std::uint32_t channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(std::uint32_t rgb)
{
    return 0.2126 * Linear(rgb & 0xFF) + 0.7152 * Linear((rgb >> 8) & 0xFF) + 0.0722 * Linear((rgb >> 16) & 0xFF);
}

// The colour moved the share `toward` (0 to 1) of the way to the target, channel by channel.
std::uint32_t Blend(std::uint32_t color, std::uint32_t target, double toward)
{
    std::uint32_t result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const double from = (color >> shift) & 0xFF;
        const double to = (target >> shift) & 0xFF;
        result |= static_cast<std::uint32_t>(std::lround(from + (to - from) * toward)) << shift;
    }
    return result;
}

// The least blend toward the target that reaches the minimum: the luminance changes one way
// along the blend, so the blends that reach it form one stretch ending at the target.
std::uint32_t LeastReadableBlend(std::uint32_t text, std::uint32_t target, std::uint32_t background)
{
    double low = 0.0;
    double high = 1.0;
    for (int step = 0; step < BlendSearchSteps; ++step) {
        const double middle = (low + high) / 2;
        (ContrastRatio(Blend(text, target, middle), background) >= MinimumTextContrast ? high : low) = middle;
    }
    return Blend(text, target, high);
}

int ChannelDistance(std::uint32_t a, std::uint32_t b)
{
    int sum = 0;
    for (int shift = 0; shift <= 16; shift += 8)
        sum += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    return sum;
}

} // namespace

double ContrastRatio(std::uint32_t a, std::uint32_t b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::uint32_t ReadableTextColor(std::uint32_t text, std::uint32_t background)
{
    if (ContrastRatio(text, background) >= MinimumTextContrast)
        return text;
    // Of the ways that reach the minimum, the one that changes the text less.
    std::uint32_t best = Black;
    int bestDistance = INT_MAX;
    for (const std::uint32_t target : {Black, White}) {
        if (ContrastRatio(target, background) < MinimumTextContrast)
            continue;
        const std::uint32_t candidate = LeastReadableBlend(text, target, background);
        if (const int distance = ChannelDistance(candidate, text); distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}
