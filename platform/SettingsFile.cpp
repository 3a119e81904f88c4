#include "platform/SettingsFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/AtomicFile.h"
#include "platform/SettingsFormat.h"

namespace {

constexpr const char* FileName = "settings";

std::optional<std::string> ReadWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return text;
}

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
    std::optional<std::string> text = ReadWhole(Path());
    if (!text)
        return {};
    std::optional<SettingsTree> tree = ParseSettings(*text);
    if (!tree) {
        std::error_code ec;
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
    std::filesystem::create_directories(folder_, ec);
    // The settings may name the user's devices and folders: readable by the user alone.
    return ReplaceFile(Path(), FormatSettings(tree), 0600) == FileReplace::Ok;
}
