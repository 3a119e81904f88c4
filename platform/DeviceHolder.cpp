/*
 * Finds a process holding a device open by scanning the process tree. Each all-digit entry is a
 * process, and each link in its fd folder is stat-ed and compared with the device by device and
 * inode number. The first match gives the pid from the folder name and the name from comm;
 * processes whose fd folder cannot be listed are passed over.
 */
#include "platform/DeviceHolder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

bool SameFile(const struct stat& a, const struct stat& b)
{
    // Matching on device and inode finds the same node through any path, such as a by-id link and
    // the node it names.
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool IsProcessFolder(const fs::directory_entry& entry)
{
    const std::string name = entry.path().filename().string();
    // Entries such as "self" are not all digits and are skipped.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); });
}

bool HoldsFile(const fs::path& process, const struct stat& device)
{
    std::error_code error;
    // stat follows each descriptor link to the open file; an fd folder that cannot be listed sets
    // `error`, and the loop does not run.
    for (fs::directory_iterator fd(process / "fd", error), end; !error && fd != end; fd.increment(error)) {
        struct stat target {};
        if (::stat(fd->path().c_str(), &target) == 0 && SameFile(target, device))
            return true;
    }
    return false;
}

std::string ProcessName(const fs::path& process)
{
    std::ifstream comm(process / "comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

} // namespace

std::optional<DeviceHolder> FindDeviceHolder(const std::string& path, const std::string& procRoot)
{
    struct stat device {};
    if (path.empty() || ::stat(path.c_str(), &device) != 0)
        return std::nullopt;
    std::error_code error;
    for (fs::directory_iterator it(procRoot, error), end; !error && it != end; it.increment(error)) {
        if (IsProcessFolder(*it) && HoldsFile(it->path(), device))
            return DeviceHolder{std::stoi(it->path().filename().string()), ProcessName(it->path())};
    }
    return std::nullopt;
}
