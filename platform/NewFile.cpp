/*
 * Reserves a new file name by creating the file with O_EXCL, trying numbered names until one is
 * free, so checking and creating are one step. The caller then fills or drops the reserved file.
 * MakePrivateFolders creates each prefix of a path with owner-only permissions and confirms the
 * result is a folder.
 */
#include "platform/NewFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// More copies of one name than anybody keeps: past them the folder is taken to be unusable.
constexpr int MaxCopies = 10000;
constexpr mode_t NewFileMode = 0666;
constexpr mode_t PrivateFolderMode = 0700;

bool IsFolder(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

std::optional<std::string> ReserveNewFile(const std::string& folder, const std::function<std::string(int copy)>& name)
{
    const std::string prefix = folder.ends_with('/') ? folder : folder + "/";
    for (int copy = 1; copy <= MaxCopies; ++copy) {
        const std::string path = prefix + name(copy);
        // O_EXCL fails with EEXIST when the name exists, even for a file that appeared since the
        // last try; the mode is further reduced by the umask.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NewFileMode);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        // Any other error, such as a missing or unwritable folder, ends the search at once instead
        // of trying every copy.
        if (errno != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}

void DropReservedFile(const std::string& path)
{
    ::unlink(path.c_str());
}

bool MakePrivateFolders(const std::string& folder)
{
    // The search starts at offset 1, so a leading "/" gives no empty part: "/a/b" makes "/a", then
    // "/a/b"; substr with npos takes the whole path.
    for (size_t slash = folder.find('/', 1); ; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        // EEXIST is accepted, so existing folders keep their permissions.
        if (!part.empty() && ::mkdir(part.c_str(), PrivateFolderMode) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            break;
    }
    // mkdir also reports EEXIST for a non-folder file, so the final check is what confirms a
    // folder.
    return IsFolder(folder);
}
