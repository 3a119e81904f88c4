/*
 * Draws the transfer bar by rewriting one standard error line after a carriage return, taking the
 * figures from the counts callback. lineOpen_ records that the cursor sits at the end of that
 * line, so BreakLine adds a newline only then.
 */
#include "cli/ConsoleProgress.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "clone/CloneProgress.h"

void ConsoleProgress::ShowProgress()
{
    shown_ = true;
    RepaintProgress();
}

void ConsoleProgress::RepaintProgress()
{
    if (!shown_ || !terminal_)
        return;
    int64_t transferred = 0;
    int64_t total = 0;
    counts_(transferred, total);
    const auto filled = static_cast<size_t>(std::clamp(ProgressFilledCells(transferred, total), 0, ProgressCells));
    const std::string bar = std::string(filled, '#') + std::string(ProgressCells - filled, ' ');
    // For example, 600 of 2400 bytes gives 25%. The value is capped at 100, and a zero total shows
    // 0% instead of dividing by zero.
    const int percent = total > 0 ? static_cast<int>(std::min<int64_t>(transferred * 100 / total, 100)) : 0;
    std::fprintf(stderr, "\r[%s] %3d%%", bar.c_str(), percent);
    std::fflush(stderr);
    lineOpen_ = true;
}

void ConsoleProgress::CloseProgress()
{
    RepaintProgress();
    BreakLine();
    shown_ = false;
}

void ConsoleProgress::BreakLine()
{
    if (lineOpen_)
        std::fputc('\n', stderr);
    lineOpen_ = false;
}
