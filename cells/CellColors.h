#pragma once
// Colour values of cell texts. They keep the platform-neutral encoding of the overlays: an RGB
// colour is 0x00BBGGRR and system colour n is 0x80000000 + n; the GUI maps them to its palette.
#include <cstdint>
#include <string>

constexpr std::uint32_t SystemColorBase = 0x80000000u;

constexpr std::uint32_t SystemColor(std::uint32_t n) { return SystemColorBase + n; }
constexpr std::uint32_t RgbColor(std::uint32_t r, std::uint32_t g, std::uint32_t b)
{
    return r | (g << 8) | (b << 16);
}
constexpr bool IsSystemColor(std::uint32_t color) { return (color & SystemColorBase) != 0; }

constexpr std::uint32_t ColorWindow = SystemColor(5);     // window background
constexpr std::uint32_t ColorWindowText = SystemColor(8); // window text
constexpr std::uint32_t ColorBtnFace = SystemColor(15);   // button face
constexpr std::uint32_t ColorGrayText = SystemColor(17);  // disabled text

// The value of one of the 38 colour names ("clRed", "clWindow", ...); exact and case-sensitive.
// An unknown name leaves `color` unchanged and returns false.
bool ColorOfName(const std::string& name, std::uint32_t& color);
