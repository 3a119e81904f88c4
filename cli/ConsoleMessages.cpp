/*
 * Sends message boxes to standard error as UTF-8 while the object lives. The constructor installs
 * it as the sink and keeps the sink it replaced, and the destructor puts that one back, so nested
 * instances must end in reverse order.
 */
#include "cli/ConsoleMessages.h"

#include <cstdio>

#include "cli/ConsoleProgress.h"
#include "platform/Cp1252Codes.h"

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
    std::fprintf(stderr, "%s\n", Cp1252ToUtf8(text).c_str());
    std::fflush(stderr);
    return UnansweredAnswer(flags);
}

void ConsoleMessages::Fatal(const std::string& text, const std::string& caption)
{
    if (progress_)
        progress_->BreakLine();
    std::fprintf(stderr, "%s: %s\n", Cp1252ToUtf8(caption).c_str(), Cp1252ToUtf8(text).c_str());
}
