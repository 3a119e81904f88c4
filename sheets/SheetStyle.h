#pragma once
// The style line of a sheet ("_Style", line 0): groups in parentheses such as "(FixedCols=1)",
// each naming an attribute at its start. Unknown groups are ignored.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "cells/CellColors.h"
#include "cells/cmcFont.h"

enum class MultiSelectMode { Off = 0, Cell = 1, Line = 2 };

struct SheetStyle {
    static constexpr int FullPrintRatio = 100;

    std::string title;                  // a title bar only when not empty
    std::uint32_t titleColor = ColorGrayText;
    std::optional<cmcFont> titleFont;   // none: the default font
    int fixedCols = 0;
    int fixedRows = 0;
    bool noPrint = false;
    int printFontRatio = FullPrintRatio;
    MultiSelectMode multiSelect = MultiSelectMode::Off;
    bool colSizing = false;
    bool colorSelectLine = false;
};

// Calls `visit` with the text between each "(" and the next ")"; there is no escape.
void ForEachGroup(std::string_view line, const std::function<void(std::string_view)>& visit);

void ApplyStyleGroup(SheetStyle& style, std::string_view group);

// The whole number at the front of `text` after blanks, or 0.
int LeadingNumber(std::string_view text);
