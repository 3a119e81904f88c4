#include "cli/ConsoleMessages.h"

#include <cstdio>

#include "cli/ConsoleProgress.h"

ConsoleMessages::ConsoleMessages(ConsoleProgress* progress)
    : progress_(progress), previous_(SetMessageSink(this))
{
}

ConsoleMessages::~ConsoleMessages()
{
    SetMessageSink(previous_);
}

int ConsoleMessages::Show(const std::string& text, const std::string&, unsigned flags)
{
    if (progress_)
        progress_->BreakLine();
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
    return UnansweredAnswer(flags);
}

void ConsoleMessages::Fatal(const std::string& text, const std::string& caption)
{
    if (progress_)
        progress_->BreakLine();
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}
