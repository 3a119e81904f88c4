/*
 * Parses a sheet's style line. ForEachGroup cuts out each parenthesised group, and ApplyStyleGroup
 * sets the one SheetStyle field whose name the group starts with. The same group cutting and
 * LeadingNumber also serve row planning, and when a group repeats, the last one wins.
 */
#include "sheets/SheetStyle.h"

#include <charconv>

#include "cells/CellAttributes.h"
#include "cells/CellTextScan.h"
#include "cells/cmcCellObj.h"

namespace {

// The value after `name` and "=" when the group starts with them.
std::optional<std::string_view> Value(std::string_view group, std::string_view name)
{
    // The "=" must come directly after the name, so "FixedCols = 1" and "FixedColsX=1" match
    // nothing, while "FixedCols=" gives an empty value, which reads as 0.
    if (!group.starts_with(name) || group.size() <= name.size() || group[name.size()] != '=')
        return std::nullopt;
    return group.substr(name.size() + 1);
}

cmcFont TitleFont(std::string_view fields)
{
    cmcCellObj scratch;
    // The font fields go through a throwaway cell, read the way a cell's font attribute is, and
    // the font left in that cell is copied out.
    ApplyFontAttribute(scratch, fields);
    return *scratch.font;
}

MultiSelectMode MultiSelectOf(std::string_view value)
{
    if (value == "Cell")
        return MultiSelectMode::Cell;
    if (value == "Line")
        return MultiSelectMode::Line;
    // Any other value, the empty one included, turns multi-selection off.
    return MultiSelectMode::Off;
}

} // namespace

void ForEachGroup(std::string_view line, const std::function<void(std::string_view)>& visit)
{
    // Each search restarts after the last ")", so "(A(B)" visits "A(B", and a final "(" with no
    // ")" ends the scan without visiting that group.
    for (auto open = line.find('('); open != std::string_view::npos; open = line.find('(', open + 1)) {
        const auto close = line.find(')', open + 1);
        if (close == std::string_view::npos)
            return;
        visit(line.substr(open + 1, close - open - 1));
        open = close;
    }
}

int LeadingNumber(std::string_view text)
{
    text = SkipBlanks(text);
    int number = 0;
    // from_chars leaves the number at 0 when no digit comes first or the value does not fit an
    // int. A leading "-" is read, so "-2" gives -2, and "12px" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

void ApplyStyleGroup(SheetStyle& style, std::string_view group)
{
    // Names are tried in this order and the first match wins. "NoPrint" must match the whole
    // group, while "ColSizing" and "ColorSelectLine" match as prefixes and ignore anything after
    // them.
    if (auto value = Value(group, "TitleString"))
        style.title = *value;
    else if (auto value = Value(group, "TitleColor"))
        ColorOfName(std::string(*value), style.titleColor);
    else if (auto value = Value(group, "TitleFont"))
        style.titleFont = TitleFont(*value);
    else if (auto value = Value(group, "FixedCols"))
        style.fixedCols = LeadingNumber(*value);
    else if (auto value = Value(group, "FixedRows"))
        style.fixedRows = LeadingNumber(*value);
    else if (group == "NoPrint")
        style.noPrint = true;
    else if (auto value = Value(group, "PrintFontRatio"))
        style.printFontRatio = LeadingNumber(*value);
    else if (auto value = Value(group, "MultiSelect"))
        style.multiSelect = MultiSelectOf(*value);
    else if (group.starts_with("ColSizing"))
        style.colSizing = true;
    else if (group.starts_with("ColorSelectLine"))
        style.colorSelectLine = true;
}
