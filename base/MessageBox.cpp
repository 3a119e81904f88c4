#include "base/MessageBox.h"

#include <cstdio>
#include <cstdlib>

#include "base/ProgramPath.h"

namespace {

// Without a display the messages go to the standard error stream, and nobody answers them.
class ConsoleSink final : public MessageSink {
public:
    int Show(const std::string& text, const std::string& caption, unsigned flags) override
    {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        return UnansweredAnswer(flags);
    }
    void Fatal(const std::string& text, const std::string& caption) override
    {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    }
};

ConsoleSink consoleSink;
MessageSink* currentSink = &consoleSink;

} // namespace

int UnansweredAnswer(unsigned flags)
{
    switch (flags & mb::ButtonMask) {
    case mb::Ok:
        return mb::IdOk;
    case mb::YesNo:
        return mb::IdNo;
    default:
        return mb::IdCancel;
    }
}

MessageSink* SetMessageSink(MessageSink* sink)
{
    MessageSink* previous = currentSink;
    currentSink = sink ? sink : &consoleSink;
    return previous == &consoleSink ? nullptr : previous;
}

int ShowMessage(const std::string& text, const std::string& caption, unsigned flags)
{
    return currentSink->Show(text, caption, flags);
}

void FatalStop(const std::string& text)
{
    currentSink->Fatal(text, ExecutableFileName());
    // The abnormal end: no destructors, no settings written, no crash report.
    std::fflush(stderr);
    std::_Exit(3);
}
