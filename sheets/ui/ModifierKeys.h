#pragma once
// Keys that only change what the next key means: pressed alone they type nothing and act on
// nothing.

// True for Shift, Ctrl, Alt, AltGr, Meta and the lock keys, as toolkit key numbers.
bool IsModifierKey(int key);
