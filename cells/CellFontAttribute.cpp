/*
 * Applies a "Font=" attribute to a cell's own font. The text is split into comma-separated fields
 * taken by position: charset, face, colour, height, size, styles and pitch. Each field that is
 * present changes only its own property, and a name that is not recognised leaves that property as
 * it was. Measure turns the height and size fields into either absolute values or values relative
 * to the current one.
 */
#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "cells/CellAttributes.h"
#include "cells/CellTextScan.h"
#include "cells/FontNames.h"
#include "cells/cmcCellObj.h"
#include "overlay/TextFields.h"

namespace {

// A number is the new value; "%" and n scales the current value by n / 100, giving at least 1;
// 0 or an empty field keeps the value.
std::optional<std::int32_t> Measure(std::string_view field, std::int32_t current)
{
    field = SkipBlanks(field);
    // Example: "%150" with a current value of 12 gives 18; "%1" with 12 gives 0, which is raised
    // to 1.
    if (field.substr(0, 1) != "%") {
        const std::int32_t value = ParseDecimal(field);
        return value != 0 ? std::optional(value) : std::nullopt;
    }
    const std::int32_t percent = ParseDecimal(field.substr(1));
    if (percent == 0)
        return std::nullopt;
    // The 64-bit product cannot overflow before the clamp brings it back into 32 bits.
    const std::int64_t scaled = std::int64_t{current} * percent / 100;
    if (scaled == 0)
        return 1;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        scaled, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Style names joined by "+": the first known name replaces the old styles.
void ApplyStyles(std::string_view field, std::uint8_t& styles)
{
    bool replaced = false;
    while (true) {
        const std::size_t plus = field.find('+');
        std::uint8_t style = 0;
        if (StyleOfName(TrimBlanks(field.substr(0, plus)), style)) {
            // The first recognised name clears the old styles, and later names are ORed in. So
            // "fsBold+fsItalic" sets exactly those two, and a field with no known name keeps the
            // styles.
            styles = static_cast<std::uint8_t>((replaced ? styles : 0) | style);
            replaced = true;
        }
        if (plus == std::string_view::npos)
            return;
        field.remove_prefix(plus + 1);
    }
}

} // namespace

void ApplyFontAttribute(cmcCellObj& cell, std::string_view fieldText)
{
    cmcFont& font = cell.OwnFont();
    const std::string fields(fieldText);
    // field(k) gives the k-th comma-separated field of the copied text.
    auto field = [&](int k) { return TextField(fields, k, ','); };

    if (auto charset = field(0))
        CharsetOfName(TrimBlanks(*charset), font.charset);
    // A face that is empty after its leading blanks keeps the old face. Otherwise the face is cut
    // to cmcFont::MaxFace characters, and trailing blanks are kept.
    if (auto face = field(1); face && !SkipBlanks(*face).empty())
        font.face = SkipBlanks(*face).substr(0, cmcFont::MaxFace);
    if (auto color = field(2))
        ColorOfName(*color, font.color);
    if (auto height = field(3))
        if (auto pixels = Measure(*height, font.height))
            font.height = *pixels;
    if (auto size = field(4))
        if (auto points = Measure(*size, font.Size()))
            font.SetSize(*points);
    if (auto styles = field(5))
        ApplyStyles(*styles, font.styles);
    if (auto pitch = field(6))
        PitchOfName(TrimBlanks(*pitch), font.pitch);
}
