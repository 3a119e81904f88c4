#pragma once
// The per-user settings file "settings" in a folder: loaded whole, saved whole by writing a
// temporary file beside it and renaming it over the old one, so that a crash never leaves a
// half-written file behind.
#include <string>

#include "platform/SettingsTree.h"

class SettingsFile {
public:
    // An empty folder stands for "nowhere": nothing loads, nothing saves.
    explicit SettingsFile(std::string folder);

    // The stored settings; empty when the file is missing or unreadable. A damaged file is
    // moved aside to "settings.damaged", where the user can still find what it held.
    SettingsTree Load() const;
    // Creates the folder when needed; false when the file could not be written.
    bool Save(const SettingsTree& tree) const;

    std::string Path() const;

private:
    std::string folder_;
};
