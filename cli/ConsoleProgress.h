#pragma once
// The clone manager's windows on a console: the "Cloning" progress bar drawn on one line of the
// standard error stream when that is a terminal, nothing otherwise. Same 32 cells as the GUI's.
#include <cstdint>
#include <functional>

#include "clone/CloneWindows.h"

class ConsoleProgress final : public CloneWindows {
public:
    // Data bytes moved so far and the total the range list names.
    using Counts = std::function<void(int64_t& transferred, int64_t& total)>;

    ConsoleProgress(Counts counts, bool terminal) : counts_(std::move(counts)), terminal_(terminal) {}

    void SetMainWindowEnabled(bool) override {}
    void SetToolWindowEnabled(bool) override {}
    void FocusMainWindow() override {}
    void ShowProgress() override;
    void RepaintProgress() override;
    void CloseProgress() override;

    // Ends the bar's line so that a message starts on a line of its own.
    void BreakLine();

private:
    Counts counts_;
    bool terminal_;
    bool shown_ = false;
    bool lineOpen_ = false;
};
