#pragma once
// The colours cell drawing derives rather than reads from the overlay. Values are cell colour
// values (0x00BBGGRR, or a system colour); the derived ones are plain RGB.
#include <cstdint>

struct HighlightColors {
    std::uint32_t rowTint = 0;     // the focused row with "ColorSelectLine"
    std::uint32_t unfocused = 0;   // selected cells while the grid lacks the focus
    bool operator==(const HighlightColors&) const = default;
};

// From the RGB values of the window background and the window text, channel by channel:
// the row tint leans 7:1 toward the background, the unfocused selection 3:1.
HighlightColors DeriveHighlightColors(std::uint32_t window, std::uint32_t windowText);

// Cells in the window colour or white: their lines are grey (black on paper) and they print
// on white.
bool IsPlainCell(std::uint32_t cellColor);

// The colour of the bottom, top and right lines of a cell.
std::uint32_t LineColor(std::uint32_t cellColor, bool printing);

// Paper shows plain cells white and every other cell dark grey with white text.
constexpr std::uint32_t PrintDarkCell = 0x00606060;
constexpr std::uint32_t PrintWhite = 0x00FFFFFF;
constexpr std::uint32_t PrintBlack = 0x00000000;
std::uint32_t PrintBackground(std::uint32_t cellColor);
std::uint32_t PrintTextColor(std::uint32_t cellColor);
