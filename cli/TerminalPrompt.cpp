#include "cli/TerminalPrompt.h"

#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <iterator>

bool StdinIsTerminal()
{
    return isatty(STDIN_FILENO) == 1;
}

bool StderrIsTerminal()
{
    return isatty(STDERR_FILENO) == 1;
}

namespace {

// Prompts go to the terminal the answer comes from, as a password prompt does, so that they
// reach the user even when the standard error stream goes to a log.
void ToTerminal(const std::string& text)
{
    if (::write(STDIN_FILENO, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        std::fputs(text.c_str(), stderr);
        std::fflush(stderr);
    }
}

} // namespace

namespace {

// The signals that end the tool from the terminal or from outside while it waits for a line.
constexpr int EndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int EndingSignalCount = static_cast<int>(std::size(EndingSignals));

termios savedMode;
struct sigaction previousActions[EndingSignalCount];

int SignalIndex(int signal)
{
    for (int i = 0; i < EndingSignalCount; ++i)
        if (EndingSignals[i] == signal)
            return i;
    return 0;
}

// Puts the terminal back before the signal does what it would have done without the prompt.
void RestoreAndRaise(int signal)
{
    tcsetattr(STDIN_FILENO, TCSANOW, &savedMode);
    sigaction(signal, &previousActions[SignalIndex(signal)], nullptr);
    raise(signal);
}

// Echo off while it lives; the terminal's mode comes back on every way out, signals included.
class EchoOff {
public:
    EchoOff()
    {
        if (tcgetattr(STDIN_FILENO, &savedMode) != 0)
            return;
        active_ = true;
        struct sigaction action {};
        action.sa_handler = RestoreAndRaise;
        sigemptyset(&action.sa_mask);
        // A signal the tool ignores stays ignored.
        for (int i = 0; i < EndingSignalCount; ++i) {
            sigaction(EndingSignals[i], nullptr, &previousActions[i]);
            if (previousActions[i].sa_handler != SIG_IGN)
                sigaction(EndingSignals[i], &action, nullptr);
        }
        termios quiet = savedMode;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    ~EchoOff()
    {
        if (!active_)
            return;
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedMode);
        for (int i = 0; i < EndingSignalCount; ++i)
            sigaction(EndingSignals[i], &previousActions[i], nullptr);
        ToTerminal("\n");
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

private:
    bool active_ = false;
};

std::optional<std::string> ReadLine(const std::string& prompt)
{
    ToTerminal(prompt);
    std::string line;
    if (!std::getline(std::cin, line))
        return std::nullopt;
    return line;
}

} // namespace

std::optional<std::string> PromptLine(const std::string& prompt, bool echo)
{
    if (echo)
        return ReadLine(prompt);
    EchoOff quiet;
    return ReadLine(prompt);
}
