/*
 * Picks one of seven layouts from the page kind and the view wishes, maps it to visible panes and
 * sizes them from remembered heights. Choose returns a plan only when the layout differs from
 * lastApplied_. OnMainResize and Invalidate clear that value so the next Choose applies again, and
 * previous_ then marks the choice as a reapply. Record, run after each choice, fills empty
 * remembered heights from the current ones and saves heights under the layout previous_ names.
 */
#include "core/PaneLayout.h"

#include <algorithm>

namespace {

// Heights the panes get when nothing sensible is remembered: a quarter for the sheets, two
// ninths for the help.
int DefaultSheetHeight(int rightHeight) { return rightHeight / 4; }
// Division comes first: 900 gives 200, and 905 also gives 200.
int DefaultHelpHeight(int rightHeight) { return rightHeight / 9 * 2; }

// Subtractions from small windows stop at 0: a pane never gets a negative height.
int AtLeastZero(int height) { return std::max(height, 0); }

// The remembered right-pane height of a layout's group.
int RightSlot(int layout)
{
    // The slots follow the order of RememberedPanes::right; layouts 1, 5, 7 and any other number
    // share slot 0.
    switch (layout) {
    case 6: return 1;
    case 2:
    case 3: return 2;
    case 4: return 3;
    default: return 0;
    }
}

} // namespace

int ChoosePaneLayout(PageKind page, bool channelsWanted, bool helpWanted)
{
    // A bank page with help wanted but no channels gets 3; with both it gets 4.
    switch (page) {
    case PageKind::Top: return 1;
    case PageKind::Content: return helpWanted ? 2 : 7;
    case PageKind::Bank:
        if (helpWanted)
            return channelsWanted ? 4 : 3;
        return channelsWanted ? 6 : 5;
    }
    return 1;
}

PaneVisibility VisiblePanes(int layout)
{
    switch (layout) {
    case 2:
    case 3: return {false, true};
    case 4: return {true, true};
    case 6: return {true, false};
    default: return {};
    }
}

std::optional<PaneLayout::Plan> PaneLayout::Choose(PageKind page, bool channelsWanted, bool helpWanted,
                                                   int rightHeight, PaneHeights current)
{
    const int layout = ChoosePaneLayout(page, channelsWanted, helpWanted);
    // After a resize or Invalidate, lastApplied_ is 0, so even the same layout yields a plan.
    if (layout == lastApplied_)
        return std::nullopt;
    // Reapplied means the layout is unchanged and only lastApplied_ was cleared.
    const bool reapplied = layout == previous_;
    Plan plan{layout, VisiblePanes(layout), Size(layout, reapplied, rightHeight, current)};
    lastApplied_ = previous_ = layout;
    return plan;
}

PaneHeights PaneLayout::Size(int layout, bool reapplied, int rightHeight, PaneHeights current) const
{
    switch (layout) {
    case 2:
    case 3: return SizeHelp(rightHeight);
    case 4: return SizeBoth(reapplied, rightHeight);
    case 6: return SizeChannels(reapplied, rightHeight, current);
    // Layouts without lower panes give the whole height to the sheet.
    default: return {rightHeight, 0, 0};
    }
}

// Sheet and memory channel panes; the memory channel pane takes the rest.
PaneHeights PaneLayout::SizeChannels(bool reapplied, int rightHeight, PaneHeights current) const
{
    int sheet = remembered_.sheetWithChannels;
    // With 400 remembered, a reapply at height 300 and a sheet of 350 makes 210. The cap below
    // then gives 207, leaving the channel pane 90.
    if (reapplied && rightHeight != remembered_.right[RightSlot(6)] && rightHeight < current.sheet)
        sheet = rightHeight - MinPaneHeight;
    if (!reapplied && rightHeight < sheet)
        sheet = rightHeight - MinPaneHeight;
    if (sheet <= 0)
        sheet = DefaultSheetHeight(rightHeight);
    // The memory channel pane keeps its minimum even when the sheet pane filled the window.
    sheet = std::min(sheet, AtLeastZero(rightHeight - MinPaneHeight - SplitterThickness));
    return {sheet, AtLeastZero(rightHeight - sheet - SplitterThickness), 0};
}

// All three panes; the memory channel pane takes the rest.
PaneHeights PaneLayout::SizeBoth(bool reapplied, int rightHeight) const
{
    const PaneHeights kept{remembered_.sheetWithBoth, remembered_.channelsWithHelp, remembered_.helpWithChannels};
    const int keptSum = kept.sheet + kept.channels + kept.help;
    const PaneHeights defaults{DefaultSheetHeight(rightHeight), 0, DefaultHelpHeight(rightHeight)};
    PaneHeights heights = kept;
    // Kept heights are only reconsidered when the right height differs from the one recorded for
    // layout 4.
    if (rightHeight != remembered_.right[RightSlot(4)]) {
        if (!reapplied) {
            // Coming from the top page into a window smaller than the kept sum falls back to
            // defaults.
            if (previous_ == 1 && rightHeight < keptSum)
                heights = defaults;
        } else if (rightHeight < keptSum)
            heights = defaults;
        else if (kept.help < MinPaneHeight) {
            // A help pane kept below the minimum gets 89 when the channel pane has its minimum.
            // Otherwise it gets 90, and the sheet takes the height less two minimums.
            heights.help = kept.channels >= MinPaneHeight ? MinPaneHeight - 1 : MinPaneHeight;
            if (kept.channels < MinPaneHeight)
                heights.sheet = AtLeastZero(rightHeight - 2 * MinPaneHeight);
        }
    }
    // Any zero height, or a new layout that overflows, takes defaults. At 900 that is sheet 225
    // and help 200, leaving channels 900 - 225 - 200 - 6 = 469.
    if (heights.sheet == 0 || heights.channels == 0 || heights.help == 0 ||
        (!reapplied && rightHeight < heights.sheet + heights.channels + heights.help))
        heights = defaults;
    heights.channels = AtLeastZero(rightHeight - heights.sheet - heights.help - 2 * SplitterThickness);
    return heights;
}

// Sheet and help panes. The help pane gets its remembered height when that still leaves the
// sheet pane its minimum, else two ninths; the sheet pane takes the rest.
PaneHeights PaneLayout::SizeHelp(int rightHeight) const
{
    const int most = AtLeastZero(rightHeight - MinPaneHeight - SplitterThickness);
    int help = remembered_.help;
    // At 800, most is 707; a remembered 750 exceeds it, so help becomes max(176, 90) = 176 and the
    // sheet 621.
    if (help < MinPaneHeight || help > most)
        help = std::max(DefaultHelpHeight(rightHeight), MinPaneHeight);
    help = std::min(help, most);
    return {AtLeastZero(rightHeight - help - SplitterThickness), 0, help};
}

void PaneLayout::Record(int rightHeight, PaneHeights current, PaneVisibility visible)
{
    // Seeding only fills zeros, so the first Record captures the starting heights and later calls
    // change values only through the switch below.
    auto seed = [](int& kept, int height) {
        if (kept == 0)
            kept = height;
    };
    for (int& right : remembered_.right)
        seed(right, rightHeight);
    for (int* sheet : {&remembered_.sheet, &remembered_.sheetWithChannels, &remembered_.sheetWithHelp,
                       &remembered_.sheetWithBoth})
        seed(*sheet, current.sheet);
    seed(remembered_.channels, current.channels);
    seed(remembered_.channelsWithHelp, current.channels);
    seed(remembered_.help, current.help);
    seed(remembered_.helpWithChannels, current.help);

    // Before any layout was applied there is nothing to file the heights under.
    if (previous_ == 0)
        return;
    remembered_.right[RightSlot(previous_)] = rightHeight;
    switch (previous_) {
    case 2:
    case 3:
        if (visible.help) {
            remembered_.sheetWithHelp = current.sheet;
            remembered_.help = current.help;
        }
        break;
    case 4:
        if (visible.channels && visible.help) {
            remembered_.sheetWithBoth = current.sheet;
            remembered_.channelsWithHelp = current.channels;
            remembered_.helpWithChannels = current.help;
            // Layout 4 also stores the sheet height for layout 6, so switching the help off keeps
            // the sheet where it was.
            remembered_.sheetWithChannels = current.sheet;
        }
        break;
    case 6:
        if (visible.channels) {
            remembered_.sheetWithChannels = current.sheet;
            remembered_.channels = current.channels;
        }
        break;
    // Layouts 1, 5, 7 and any other number store only the sheet height.
    default: remembered_.sheet = current.sheet; break;
    }
}

std::optional<PaneLayout::ResizePlan> PaneLayout::OnMainResize(PageKind page, PaneHeights current)
{
    if (page == PageKind::Top)
        return std::nullopt;
    lastApplied_ = 0;
    // Layout 6 stretches the channel pane; other layouts stretch the sheet, and layout 4 decides
    // below.
    ResizePlan plan{previous_ == 6 ? StretchPane::Channels : StretchPane::Sheet, current};
    if (previous_ != 4)
        return plan;
    const bool channelsSmall = current.channels < MinPaneHeight;
    // Channels at 50 with help at 120 stretch the help pane; with both below 90, the sheet
    // stretches.
    if (channelsSmall && current.help < MinPaneHeight)
        plan.stretch = StretchPane::Sheet;
    else
        plan.stretch = channelsSmall ? StretchPane::Help : StretchPane::Channels;
    // Both lower panes are raised to at least 89 in the plan.
    plan.heights.channels = std::max(current.channels, MinPaneHeight - 1);
    plan.heights.help = std::max(current.help, MinPaneHeight - 1);
    return plan;
}
