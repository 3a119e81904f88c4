/*
 * Lists the clone files of a folder for a restore. Each regular .icf file's name is matched
 * against a pattern of prefix, time stamp and optional copy number. A file is marked as the
 * radio's when its prefix equals BackupNamePrefix of the info record. The list is sorted newest
 * first, and ShownBackups then filters it.
 */
#include "core/BackupList.h"

#include <algorithm>
#include <filesystem>
#include <regex>

#include "core/RadioBackups.h"

namespace {

// "<model>_<serial>_YYYYMMDD-HHMMSS[-copy].icf", as BackupFileName makes them.
const std::regex& BackupName()
{
    // Group 1 is the prefix through the last underscore before the stamp, groups 2 to 7 are the
    // date and time digits, and group 8 is an optional copy number of up to six digits.
    static const std::regex name(R"(^(.*_)(\d{4})(\d{2})(\d{2})-(\d{2})(\d{2})(\d{2})(?:-(\d{1,6}))?\.icf$)");
    return name;
}

struct Listed {
    BackupEntry entry;
    std::string stamp; // the name's time as it sorts
    // A name without a copy number counts as copy 1, so its "-2" copy sorts before it.
    int copy = 1;
};

Listed Describe(const std::filesystem::path& path, const std::string& radioPrefix)
{
    Listed listed;
    listed.entry.path = path.string();
    listed.entry.name = path.filename().string();
    std::smatch parts;
    if (!std::regex_match(listed.entry.name, parts, BackupName()))
        return listed;
    listed.entry.ofRadio = parts[1] == radioPrefix;
    listed.entry.taken = parts[2].str() + "-" + parts[3].str() + "-" + parts[4].str() + " " + parts[5].str() + ":" +
                         parts[6].str() + ":" + parts[7].str();
    // The "YYYY-MM-DD HH:MM:SS" text has fixed width and goes from largest to smallest unit, so
    // comparing it as a string orders by time.
    listed.stamp = listed.entry.taken;
    if (parts[8].matched)
        listed.copy = std::stoi(parts[8].str());
    return listed;
}

// Newest first; a name without a time sorts as the oldest.
bool Newer(const Listed& a, const Listed& b)
{
    // Exactly one of the two stamps is empty: the one that has a stamp comes first.
    if (a.stamp.empty() != b.stamp.empty())
        return b.stamp.empty();
    if (a.stamp != b.stamp)
        return a.stamp > b.stamp;
    if (a.copy != b.copy)
        return a.copy > b.copy;
    // The name as last key gives a fixed order for equal stamps and copies, and orders the names
    // without a time by name.
    return a.entry.name < b.entry.name;
}

} // namespace

std::vector<BackupEntry> ListBackups(const std::string& folder, const InfoRecordBytes& record)
{
    std::vector<Listed> listed;
    const std::string prefix = BackupNamePrefix(record);
    std::error_code error;
    // The error_code overload does not throw: a folder that is missing or unreadable gives an
    // empty loop.
    for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
        std::error_code kind;
        // The extension comparison is case sensitive, so only ".icf" is listed.
        if (file.is_regular_file(kind) && file.path().extension() == ".icf")
            listed.push_back(Describe(file.path(), prefix));
    }
    std::sort(listed.begin(), listed.end(), Newer);
    std::vector<BackupEntry> entries;
    for (Listed& one : listed)
        entries.push_back(std::move(one.entry));
    return entries;
}

std::vector<BackupEntry> ShownBackups(const std::vector<BackupEntry>& entries, bool all)
{
    std::vector<BackupEntry> shown;
    std::copy_if(entries.begin(), entries.end(), std::back_inserter(shown),
                 [all](const BackupEntry& entry) { return all || entry.ofRadio; });
    return shown;
}
