#pragma once
// The font of a cell as the overlays describe it: character set, face, colour, height, styles
// and pitch in the platform-neutral values of the cell texts. The GUI turns it into its own
// font object.
#include <cstdint>
#include <string>

#include "cells/CellColors.h"

struct cmcFont {
    enum Style : std::uint8_t { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };
    enum class Pitch : std::uint8_t { Default, Fixed, Variable };

    // Height and point size are one quantity seen two ways, converted at this resolution as the
    // screens the overlays were written for did.
    static constexpr std::int32_t PixelsPerInch = 96;
    static constexpr std::size_t MaxFace = 31;
    static constexpr std::uint8_t DefaultCharset = 1;

    std::uint8_t charset = DefaultCharset;
    std::string face;                       // empty: the platform's default face
    std::uint32_t color = ColorWindowText;
    std::int32_t height = -11;              // negative: character height in pixels
    std::uint8_t styles = 0;                // Style bits
    Pitch pitch = Pitch::Default;

    std::int32_t Size() const;
    void SetSize(std::int32_t points);

    bool operator==(const cmcFont&) const = default;
};
