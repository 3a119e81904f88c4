#pragma once
// Keys and focus changes that belong to the keyboard's way around menus rather than to a cell:
// modifiers pressed alone (they type nothing and act on nothing), menus taking the keyboard for
// a while, and the keys that open a popup menu.

#include <Qt>

// True for Shift, Ctrl, Alt, AltGr, Meta and the lock keys, as toolkit key numbers.
bool IsModifierKey(int key);

// A popup or the menu bar taking the keyboard: the widget gets it back when the menu closes.
bool IsMenuFocusReason(Qt::FocusReason reason);

// The keys that open the focused cell's popup menu: the Menu key and Shift+F10.
bool IsContextMenuKey(int key, Qt::KeyboardModifiers modifiers);
