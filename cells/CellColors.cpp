/*
 * ColorNames maps 38 colour names to values in the overlay encoding: 18 RGB colours and 20 system
 * colours. The first ColorOfName call copies them into a hash table. Each lookup afterwards reads
 * the value stored under the exact name. For example, RgbColor(255, 0, 0) gives 0x000000FF, and
 * "clWindow" gives 0x80000005.
 */
#include "cells/CellColors.h"

#include "overlay/cmcHash.h"

namespace {

struct NamedColor {
    const char* name;
    std::uint32_t color;
};

// Some names share a value: clDkGray and clGray are both 128 grey, and clLtGray and clSilver are
// both 192 grey.
const NamedColor ColorNames[] = {
    {"clAqua", RgbColor(0, 255, 255)},
    {"clBlack", RgbColor(0, 0, 0)},
    {"clBlue", RgbColor(0, 0, 255)},
    {"clDkGray", RgbColor(128, 128, 128)},
    {"clFuchsia", RgbColor(255, 0, 255)},
    {"clGray", RgbColor(128, 128, 128)},
    {"clGreen", RgbColor(0, 128, 0)},
    {"clLime", RgbColor(0, 255, 0)},
    {"clLtGray", RgbColor(192, 192, 192)},
    {"clMaroon", RgbColor(128, 0, 0)},
    {"clNavy", RgbColor(0, 0, 128)},
    {"clOlive", RgbColor(128, 128, 0)},
    {"clPurple", RgbColor(128, 0, 128)},
    {"clRed", RgbColor(255, 0, 0)},
    {"clSilver", RgbColor(192, 192, 192)},
    {"clTeal", RgbColor(0, 128, 128)},
    {"clWhite", RgbColor(255, 255, 255)},
    {"clYellow", RgbColor(255, 255, 0)},
    {"clBackground", SystemColor(1)},
    {"clActiveCaption", SystemColor(2)},
    {"clInactiveCaption", SystemColor(3)},
    {"clMenu", SystemColor(4)},
    {"clWindow", SystemColor(5)},
    {"clWindowFrame", SystemColor(6)},
    {"clMenuText", SystemColor(7)},
    {"clWindowText", SystemColor(8)},
    {"clCaptionText", SystemColor(9)},
    {"clActiveBorder", SystemColor(10)},
    {"clInactiveBorder", SystemColor(11)},
    {"clAppWorkSpace", SystemColor(12)},
    {"clHighlight", SystemColor(13)},
    {"clHightlightText", SystemColor(14)},
    {"clBtnFace", SystemColor(15)},
    {"clBtnShadow", SystemColor(16)},
    {"clGrayText", ColorGrayText},
    {"clBtnText", SystemColor(18)},
    {"clInactiveCaptionText", SystemColor(19)},
    {"clBtnHighlight", SystemColor(20)},
};

// Filled at the first lookup.
struct ColorTable {
    cmcHash names{101};
    ColorTable()
    {
        // Values are stored as int32, so system colours go in as negative numbers; the cast back
        // in ColorOfName restores the same bit pattern, 0x80000005 again.
        for (const auto& entry : ColorNames)
            names.Add(entry.name, static_cast<std::int32_t>(entry.color));
    }
};

} // namespace

bool ColorOfName(const std::string& name, std::uint32_t& color)
{
    // A function-local static, so the table is built once, on the first call, and kept.
    static const ColorTable table;
    const auto* node = table.names.Find(name);
    if (!node)
        return false;
    color = static_cast<std::uint32_t>(node->value);
    return true;
}
