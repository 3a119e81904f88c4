/*
 * Builds a popup sheet of check boxes from lines it generates itself and keeps the flag value
 * being edited in value_. The constructor fills lines_, points a null-terminated array of their C
 * strings into its own store_, and opens a cuiSheet on that store through cuiFlector::Open.
 * HandleBitCell gives each box its text from its bit. Toggles change value_ and repaint the grid,
 * and Commit hands value_ back as the argument of the focused cell.
 */
#include "sheets/ui/cuiFlagBits.h"

#include <cctype>

#include "cells/CellIds.h"
#include "model/HandleCell.h"
#include "sheets/ui/cuiSheet.h"

namespace {

const char* const SheetName = "GI_Sheet_FBitsR";
const char* const SetMark = "X";

// The sheet's lines: a fixed empty row and column, a heading row of the digits and a row of
// boxes, with an empty cell between two headings and a narrow pillar between two boxes. The
// boxes' arguments are their bit numbers.
std::vector<std::string> SheetLines(const std::string& digits)
{
    // Box arguments count down from the left. With digits "ABC", count is 3 and the boxes name
    // bits 2, 1 and 0, so the first digit is the highest bit.
    const int count = static_cast<int>(digits.size());
    std::string heading;
    std::string boxes;
    for (int position = 0; position < count; ++position) {
        heading += std::string("|{($iChI)}") + digits[static_cast<std::size_t>(position)] + "|";
        // Pillars go only between boxes, so three digits give two pillars.
        if (position > 0)
            boxes += "{($iQp)}";
        boxes += "|{($eWh)^(%CL_FBits[" + std::to_string(count - 1 - position) + "])}9|";
    }
    return {"#" + std::string(SheetName) + "_Style", "(FixedCols=1)(FixedRows=1)",
            "#" + std::string(SheetName) + "_BasicCell", "{($Basic)(PopupMenu=)}",
            "#" + std::string(SheetName) + "_Cells", "", heading, "", boxes, "#", "#End_Of_Ovl"};
}

} // namespace

cuiFlagBits::cuiFlagBits(const cmcCellCapsule& opening, const std::string& digits, std::uint32_t value)
    : cuiFlector(opening, SheetName), digits_(digits), value_(value), lines_(SheetLines(digits))
{
    // linePointers_ points into lines_, so lines_ must stay unchanged from here on; the trailing
    // null ends the list for SetLines.
    for (const std::string& line : lines_)
        linePointers_.push_back(line.c_str());
    linePointers_.push_back(nullptr);
    store_.SetLines(linePointers_.data());
    auto sheet = std::make_unique<cuiSheet>(this, OwnerCapsule(), 0, 0, store_, SheetName, Images());
    sheet->SetCellHandler(&cuiFlagBits::HandleBitCell, this);
    Open(std::move(sheet));
}

std::int32_t cuiFlagBits::HandleBitCell(void* context, cmcCellCapsule& capsule, int notify)
{
    // Cells other than the boxes go to the common handler.
    if (!capsule.cell || capsule.cell->cell != CL_FBits)
        return HandleCell(nullptr, capsule, notify);
    const auto* popup = static_cast<cuiFlagBits*>(context);
    // With value 0b101, argument 2 gives 1 and the box shows SetMark, while argument 1 gives 0 and
    // an empty text.
    capsule.text = popup->value_ >> capsule.cell->argument & 1 ? SetMark : "";
    return CellResult::Nothing;
}

void cuiFlagBits::Choose(GridCell at)
{
    // The clicked box's argument is its bit number.
    Toggle(1u << Sheet().CellAt(at).argument);
}

bool cuiFlagBits::PreviewKey(int key)
{
    if (key == CellKey::Enter) {
        Commit();
        return true;
    }
    if (key == CellKey::Space) {
        // Space toggles the focused cell only if it is selectable, but the key is taken either
        // way.
        const GridCell focused = Sheet().Grid().Current();
        if (Sheet().IsSelectable(focused))
            Choose(focused);
        return true;
    }
    // Keys are upper-cased before the lookup, so a lower-case letter toggles the same box as its
    // capital.
    const auto named = digits_.find(static_cast<char>(std::toupper(key)));
    // Only keys above Space are looked up, so Escape and other control codes fall through to the
    // base, which releases on Escape.
    if (key > CellKey::Space && named != std::string::npos) {
        // The position counted from the left maps to a bit as in SheetLines: with "ABC", 'A' at
        // position 0 toggles bit 2.
        Toggle(1u << (digits_.size() - 1 - named));
        return true;
    }
    return cuiFlector::PreviewKey(key);
}

void cuiFlagBits::Toggle(std::uint32_t bits)
{
    value_ ^= bits;
    // HandleBitCell reads value_ afresh, so a repaint is enough to show the new marks.
    Sheet().Grid().viewport()->update();
}

void cuiFlagBits::Commit()
{
    const GridCell focused = Sheet().Grid().Current();
    // The focused cell is copied, and the copy carries the whole value as its argument.
    cmcCellObj result = Sheet().CellAt(focused);
    result.argument = static_cast<std::int32_t>(value_);
    HandBack(result, focused);
}
