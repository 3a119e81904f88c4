#pragma once
// The panes stacked right of the tree: the sheet pane on top, the memory channel pane in the
// middle and the help pane at the bottom. Which of them show and how high comes from the kind of
// page showing and the two view settings; the heights are remembered per combination. No widgets
// here: the main window applies the plans.
#include <optional>

enum class PageKind { Top, Content, Bank };

// Heights of the stacked panes in pixels.
struct PaneHeights {
    int sheet = 0;
    int channels = 0;
    int help = 0;
};

// The sheet pane always shows.
struct PaneVisibility {
    bool channels = false;
    bool help = false;
};

// The pane that takes what the others leave when the main window is resized.
enum class StretchPane { Sheet, Channels, Help };

// Remembered for the run and kept in the settings at its end.
struct RememberedPanes {
    int right[4] = {};         // right-pane height: layouts 1/5/7, 6, 2/3, 4
    int sheet = 0;             // "S_MemWinHeight"
    int sheetWithChannels = 0; // "S_MemWinHeightWithMCH"
    int sheetWithHelp = 0;     // "S_MemWinHeightWithHelp"
    int sheetWithBoth = 0;     // "S_MemWinHeightWithMCHandHelp"
    int channels = 0;          // "S_MchWinHeight"
    int channelsWithHelp = 0;  // "S_MchWinHeightWithHelp"
    int help = 0;              // "S_HelpWinHeight"
    int helpWithChannels = 0;  // "S_HelpWinHeightWithMCH"
};

// Layouts 1-7 from the page and the wishes of "MCH View" and "PHelp View".
int ChoosePaneLayout(PageKind page, bool channelsWanted, bool helpWanted);
PaneVisibility VisiblePanes(int layout);

class PaneLayout {
public:
    // The lower panes never shrink below this through a splitter.
    static constexpr int MinPaneHeight = 90;
    static constexpr int SplitterThickness = 3;

    struct Plan {
        int layout = 0;
        PaneVisibility visible;
        PaneHeights heights;
    };

    struct ResizePlan {
        StretchPane stretch = StretchPane::Sheet;
        PaneHeights heights;
    };

    explicit PaneLayout(const RememberedPanes& remembered) : remembered_(remembered) {}

    // Run whenever something may have changed: a plan to apply when the layout differs from the
    // one last applied (or a resize asked for a new one), nothing otherwise.
    std::optional<Plan> Choose(PageKind page, bool channelsWanted, bool helpWanted, int rightHeight,
                               PaneHeights current);
    // After every choice: remembers the heights the panes now have.
    void Record(int rightHeight, PaneHeights current, PaneVisibility visible);
    // The main window changed size: which pane stretches, and the next choice applies again.
    std::optional<ResizePlan> OnMainResize(PageKind page, PaneHeights current);

    // A pane was docked or undocked: the next choice applies again.
    void Invalidate() { lastApplied_ = 0; }

    int LastApplied() const { return lastApplied_; }
    const RememberedPanes& Remembered() const { return remembered_; }

private:
    PaneHeights SizeBoth(bool reapplied, int rightHeight) const;
    PaneHeights SizeChannels(bool reapplied, int rightHeight, PaneHeights current) const;
    PaneHeights SizeHelp(int rightHeight) const;
    PaneHeights Size(int layout, bool reapplied, int rightHeight, PaneHeights current) const;

    RememberedPanes remembered_;
    int lastApplied_ = 0; // 0: none, the next choice applies
    int previous_ = 0;
};
