#include "platform/SettingsFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <unistd.h>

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

bool WriteAll(int fd, const std::string& text)
{
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// The rename is durable only once the folder itself is on disk.
void SyncFolder(const std::string& folder)
{
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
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
    std::string temp = Path() + ".XXXXXX";
    int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    bool written = WriteAll(fd, FormatSettings(tree)) && fsync(fd) == 0;
    written = close(fd) == 0 && written;
    if (!written || std::rename(temp.c_str(), Path().c_str()) != 0) {
        unlink(temp.c_str());
        return false;
    }
    SyncFolder(folder_);
    return true;
}
