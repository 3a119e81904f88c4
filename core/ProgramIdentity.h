#pragma once
// Names under which the program keeps its per-user state; the program and the command-line
// tool share them, so both see the same settings.

// The per-user settings root.
inline constexpr const char* SettingsRoot = "Software\\Quib\\Dravix";
// The single-instance lock.
inline constexpr const char* InstanceLockName = "Quib Dravix APP Exclusive Mutex";
