#include "cells/ui/CellQtLook.h"

#include <algorithm>

#include "cells/CellColors.h"
#include "cells/TextContrast.h"
#include "cells/cmcCellObj.h"
#include "platform/ui/Cp1252.h"

namespace {

struct PaletteEntry {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// System colours 0 to 20 of the overlays, by the palette entry that plays the same part.
const PaletteEntry SystemColors[] = {
    {QPalette::Active, QPalette::Button},          // 0 scroll bar
    {QPalette::Active, QPalette::Dark},            // 1 desktop
    {QPalette::Active, QPalette::Highlight},       // 2 active caption
    {QPalette::Inactive, QPalette::Highlight},     // 3 inactive caption
    {QPalette::Active, QPalette::Window},          // 4 menu
    {QPalette::Active, QPalette::Base},            // 5 window background
    {QPalette::Active, QPalette::Shadow},          // 6 window frame
    {QPalette::Active, QPalette::WindowText},      // 7 menu text
    {QPalette::Active, QPalette::Text},            // 8 window text
    {QPalette::Active, QPalette::HighlightedText}, // 9 caption text
    {QPalette::Active, QPalette::Window},          // 10 active border
    {QPalette::Inactive, QPalette::Window},        // 11 inactive border
    {QPalette::Active, QPalette::Mid},             // 12 application work space
    {QPalette::Active, QPalette::Highlight},       // 13 selection background
    {QPalette::Active, QPalette::HighlightedText}, // 14 selection text
    {QPalette::Active, QPalette::Button},          // 15 button face
    {QPalette::Active, QPalette::Dark},            // 16 button shadow
    {QPalette::Disabled, QPalette::Text},          // 17 grey text
    {QPalette::Active, QPalette::ButtonText},      // 18 button text
    {QPalette::Inactive, QPalette::HighlightedText}, // 19 inactive caption text
    {QPalette::Active, QPalette::Light},           // 20 button highlight
};

// Heights beyond this come only from broken overlays; rendering them would exhaust memory.
constexpr std::int64_t MaxPixelSize = 1000;

} // namespace

QColor CellColorToQColor(std::uint32_t color, const QPalette& palette)
{
    if (!IsSystemColor(color))
        return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    const std::uint32_t n = color - SystemColorBase;
    const PaletteEntry entry = n < std::size(SystemColors) ? SystemColors[n] : SystemColors[5];
    return palette.color(entry.group, entry.role);
}

QColor ReadableTextOn(const QColor& text, const QColor& background)
{
    const auto rgb = [](const QColor& c) { return RgbColor(c.red(), c.green(), c.blue()); };
    const std::uint32_t readable = ReadableTextColor(rgb(text), rgb(background));
    return QColor(readable & 0xFF, (readable >> 8) & 0xFF, (readable >> 16) & 0xFF);
}

QFont CellFontToQFont(const cmcFont& font)
{
    QFont result;
    if (!font.face.empty())
        result.setFamily(FromCp1252(font.face));
    // A negative height is the character height, a positive one the cell height with the
    // internal leading; Qt knows only the former, which is close enough for the latter.
    if (font.height != 0) {
        const std::int64_t pixels = font.height < 0 ? -std::int64_t{font.height} : font.height;
        result.setPixelSize(static_cast<int>(std::min(pixels, MaxPixelSize)));
    }
    result.setBold(font.styles & cmcFont::Bold);
    result.setItalic(font.styles & cmcFont::Italic);
    result.setUnderline(font.styles & cmcFont::Underline);
    result.setStrikeOut(font.styles & cmcFont::StrikeOut);
    if (font.pitch == cmcFont::Pitch::Fixed) {
        result.setFixedPitch(true);
        result.setStyleHint(QFont::TypeWriter);
    } else if (font.pitch == cmcFont::Pitch::Variable) {
        result.setFixedPitch(false);
    }
    // The character set stays in the core value: Qt picks glyphs by Unicode coverage, and the
    // texts are already converted from the code page.
    return result;
}

QFont CellTextFont(const std::string& cellText)
{
    cmcCellObj cell;
    cell.ParseNext(cellText, nullptr, nullptr);
    const cmcFont* font = cell.Font();
    return font ? CellFontToQFont(*font) : QFont();
}
