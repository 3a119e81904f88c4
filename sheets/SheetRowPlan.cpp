/*
 * Counts a sheet's grid rows from its "_Cells" lines. Row lines add rows, and ":" lines pass each
 * of their groups to the caller's handler, which may call ApplyBaseGroup, SkipUnless or OpenLoop.
 * Those calls change the skip count, the loop state and the selection state that the counting loop
 * reads on later lines. line_ is a member so that the groups can see the line they are on.
 */
#include "sheets/SheetRowPlan.h"

#include <algorithm>

#include "sheets/SheetStyle.h"

int GroupNumber(std::string_view group, std::string_view name)
{
    // Reads the number after the name, skipping blanks: "LoopFrom 3" gives 3, and a missing number
    // gives 0.
    return LeadingNumber(group.substr(name.size()));
}

void SheetRowPlan::Count(const std::vector<std::string>& lines, const GroupHandler& group, const CellCounter& cells)
{
    for (line_ = 0; line_ < static_cast<int>(lines.size()); ++line_) {
        const std::string& text = lines[static_cast<std::size_t>(line_)];
        // A skipped line is dropped before any other check, so a skipped ":" line runs none of its
        // groups.
        if (skip_ > 0) {
            --skip_;
            continue;
        }
        // A loop whose "LoopTo" appeared on this line is expanded as soon as the line's groups
        // have run.
        if (!text.empty() && text[0] == ':') {
            ForEachGroup(text, group);
            CloseLoopWhenComplete();
            continue;
        }
        widest = std::max(widest, cells(text));
        AddRow(line_);
        // bodyRows_ counts the row lines between "LoopFrom" and "LoopTo" and is held at 0 outside
        // a loop.
        if (loopCount_ > 0 && loopEnd_ < 0)
            ++bodyRows_;
        else
            bodyRows_ = 0;
    }
    // The exclusion is applied only after every row, loop copies included, exists; an index
    // outside those rows is ignored.
    if (excludedRow_ >= 0 && excludedRow_ < Rows())
        rows[static_cast<std::size_t>(excludedRow_)].flags &= static_cast<std::uint8_t>(~clsSheeRowAtr::MultiSelection);
}

bool SheetRowPlan::ApplyBaseGroup(std::string_view group, const RowConditions& conditions)
{
    const bool riva = conditions.modelVariant == RowConditions::RIva446;
    const struct {
        std::string_view name;
        bool counts;
    } filters[] = {
        {"Only_RIva446", riva},
        {"Only_notRIva446", !riva},
        {"Only_EEDIT", conditions.extendedEditing},
        {"Only_notEEDIT", !conditions.extendedEditing},
    };
    for (const auto& filter : filters)
        if (group.starts_with(filter.name)) {
            // A filter that does not hold skips the next N lines, so "Only_EEDIT 2" without
            // extended editing drops two lines. A filter that holds changes nothing.
            SkipUnless(filter.counts, GroupNumber(group, filter.name));
            return true;
        }
    // A "LoopFrom" without a number, or with a number below 1, runs once. "LoopTo" only records
    // its line, and the loop is closed after the line's groups run. With selectSwitches false, the
    // select groups are consumed but the switch keeps its value.
    if (group.starts_with("LoopFrom"))
        OpenLoop(std::max(MinLoopCount, GroupNumber(group, "LoopFrom")));
    else if (group.starts_with("LoopTo"))
        loopEnd_ = line_;
    else if (group.starts_with("SelectON") || group.starts_with("SelectOFF"))
        selectOn_ = selectSwitches ? group.starts_with("SelectON") : selectOn_;
    else
        return false;
    return true;
}

void SheetRowPlan::SkipUnless(bool counts, int count)
{
    if (!counts)
        skip_ = count;
}

void SheetRowPlan::OpenLoop(int count)
{
    // Opening a loop resets its end and its body count, so a second "LoopFrom" before "LoopTo"
    // discards the first loop.
    loopStart_ = line_;
    loopEnd_ = -1;
    loopCount_ = count;
    bodyRows_ = 0;
}

void SheetRowPlan::AddRow(std::int32_t line)
{
    clsSheeRowAtr row;
    row.line = line;
    // Each row takes the multi-selection switch as it stands when the row is added, and loop
    // copies do too.
    row.flags = selectOn_ ? clsSheeRowAtr::MultiSelection : 0;
    rows.push_back(row);
}

void SheetRowPlan::CloseLoopWhenComplete()
{
    if (loopStart_ < 0 || loopEnd_ < 0 || loopCount_ <= 0)
        return;
    // The body was already counted once, so count − 1 copies are added, each repeating the lines
    // that follow "LoopFrom". For example, count 3 with 2 body rows adds 4 rows, 6 in all.
    for (int copy = 1; copy < loopCount_; ++copy)
        for (int i = 0; i < bodyRows_; ++i)
            AddRow(loopStart_ + 1 + i);
    // The reset stops later ":" lines from expanding the same loop again.
    loopStart_ = loopEnd_ = -1;
    loopCount_ = bodyRows_ = 0;
}
