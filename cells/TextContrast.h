#pragma once
// Readable text on a sheet whatever the palette: the contrast of two colours as the web's
// accessibility guidelines measure it, and the nearest text colour that reaches the minimum.
// Colours are plain RGB values, 0x00BBGGRR.
#include <cstdint>

// Text needs at least this contrast on its background (normal-size text).
constexpr double MinimumTextContrast = 4.5;

// From 1 (the same luminance) to 21 (black on white); the same either way round.
double ContrastRatio(std::uint32_t a, std::uint32_t b);

// The text colour itself when it reaches the minimum on the background; otherwise the colour
// blended the least toward black or toward white that does, so that it keeps its hue. Black or
// white always reaches it, whatever the background.
std::uint32_t ReadableTextColor(std::uint32_t text, std::uint32_t background);
