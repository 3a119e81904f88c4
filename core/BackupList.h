#pragma once
// The backups a restore offers: the clone files of the backups folder, newest first by the time
// their names carry, those of the connected radio (its model and serial number begin their
// names) marked.
#include <string>
#include <vector>

#include "core/CloneCommands.h"

struct BackupEntry {
    std::string path;
    std::string name;  // the file name
    std::string taken; // "2026-12-13 17:44:02", from the name; empty for a name without a time
    bool ofRadio = false;

    bool operator==(const BackupEntry&) const = default;
};

// Names that carry no time come after the others, by name. A folder that is missing or cannot
// be read lists nothing.
std::vector<BackupEntry> ListBackups(const std::string& folder, const InfoRecordBytes& record);

// What the list shows: the radio's backups, or with `all` every one.
std::vector<BackupEntry> ShownBackups(const std::vector<BackupEntry>& entries, bool all);
