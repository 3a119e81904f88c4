#pragma once
// The shortcut of a menu item from its cell's argument text.
#include <QKeySequence>
#include <string>

// Empty when the text names no key the toolkit knows.
QKeySequence ShortcutSequence(const std::string& text);
