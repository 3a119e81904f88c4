#pragma once
// Questions on the terminal, for a user who runs the tool by hand.
#include <optional>
#include <string>

bool StdinIsTerminal();
bool StderrIsTerminal();

// Shows `prompt` on the terminal of the standard input and reads one line from it, without
// echoing it when `echo` is false; nothing at the end of the input.
std::optional<std::string> PromptLine(const std::string& prompt, bool echo);
