#include "cli/TerminalPrompt.h"

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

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

std::optional<std::string> PromptLine(const std::string& prompt, bool echo)
{
    termios saved{};
    const bool hide = !echo && tcgetattr(STDIN_FILENO, &saved) == 0;
    if (hide) {
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    ToTerminal(prompt);
    std::string line;
    const bool got = static_cast<bool>(std::getline(std::cin, line));
    if (hide) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        ToTerminal("\n");
    }
    if (!got)
        return std::nullopt;
    return line;
}
