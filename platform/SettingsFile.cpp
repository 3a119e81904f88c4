/*
 * Loads and saves a SettingsTree as a file named settings in the given folder, using
 * ParseSettings, FormatSettings, ReadFileBytes and ReplaceFile.
 */
#include "platform/SettingsFile.h"

#include <filesystem>
#include <optional>

#include "platform/AtomicFile.h"
#include "platform/SettingsFormat.h"
#include "platform/WholeFile.h"

namespace {

constexpr const char* FileName = "settings";

} // namespace

SettingsFile::SettingsFile(std::string folder)
    : folder_(std::move(folder))
{
}

std::string SettingsFile::Path() const
{
    return folder_.empty() ? std::string() : folder_ + '/' + FileName;
}

SettingsTree SettingsFile::Load() const
{
    if (folder_.empty())
        return {};
    std::optional<std::string> text = ReadFileBytes(Path());
    if (!text)
        return {};
    std::optional<SettingsTree> tree = ParseSettings(*text);
    if (!tree) {
        std::error_code ec;
        // The error code swallows a failed rename, so Load still returns an empty tree when the
        // file cannot be moved aside.
        std::filesystem::rename(Path(), Path() + ".damaged", ec);
        return {};
    }
    return std::move(*tree);
}

bool SettingsFile::Save(const SettingsTree& tree) const
{
    if (folder_.empty())
        return false;
    std::error_code ec;
    // A failure here is ignored and shows up as a failed ReplaceFile below.
    std::filesystem::create_directories(folder_, ec);
    // The settings may name the user's devices and folders: readable by the user alone.
    return ReplaceFile(Path(), FormatSettings(tree), 0600) == FileReplace::Ok;
}
