#pragma once
// The shortcut of a menu item from its cell's argument text.
#include <QKeySequence>
#include <QList>
#include <string>

// Empty when the text names no key the toolkit knows. Ctrl+Y and Ctrl+Shift+Z each bring the
// other: both are Redo. "Enter" is both Enter keys, the main one
// and the keypad's, as one key code serves both on the platform the overlays were written for.
QList<QKeySequence> ShortcutSequences(const std::string& text);
