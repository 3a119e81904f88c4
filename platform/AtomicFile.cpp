#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace {

bool WriteAll(int fd, std::string_view text)
{
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The rename is durable only once the folder itself is on disk.
void SyncFolder(const std::string& folder)
{
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

mode_t CurrentUmask()
{
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

enum class Kind { Refused, File, Device };

// What a write to `path` lands in: the file itself (the path, or the file a link names) with
// the permissions it is to have, or a device or pipe, which keeps no content to protect and is
// written as it is.
Kind Target(const std::string& path, mode_t newFileMode, std::string& target, mode_t& mode)
{
    target = path;
    struct stat st {};
    if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        std::error_code ec;
        target = std::filesystem::weakly_canonical(path, ec).string();
        if (ec)
            return Kind::Refused;
    }
    if (stat(target.c_str(), &st) != 0) {
        const bool missing = errno == ENOENT;
        mode = newFileMode & ~CurrentUmask();
        return missing ? Kind::File : Kind::Refused;
    }
    mode = st.st_mode & 07777;
    if (S_ISDIR(st.st_mode) || access(target.c_str(), W_OK) != 0)
        return Kind::Refused;
    return S_ISREG(st.st_mode) ? Kind::File : Kind::Device;
}

// A new empty file beside `target` with `mode`; its path in `temp`. -1 when none can be made.
int CreateTemporary(const std::string& target, mode_t mode, std::string& temp)
{
    temp = target + ".XXXXXX";
    const int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd >= 0 && fchmod(fd, mode) != 0) {
        close(fd);
        unlink(temp.c_str());
        return -1;
    }
    return fd;
}

FileReplace WriteDevice(const std::string& target, std::string_view text)
{
    const int fd = open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        return FileReplace::CannotCreate;
    const bool written = WriteAll(fd, text);
    return close(fd) == 0 && written ? FileReplace::Ok : FileReplace::WriteFailed;
}

} // namespace

FileReplace ReplaceFile(const std::string& path, std::string_view text, mode_t newFileMode)
{
    std::string target;
    mode_t mode = 0;
    const Kind kind = Target(path, newFileMode, target, mode);
    if (kind == Kind::Refused)
        return FileReplace::CannotCreate;
    if (kind == Kind::Device)
        return WriteDevice(target, text);
    std::string temp;
    const int fd = CreateTemporary(target, mode, temp);
    if (fd < 0)
        return FileReplace::CannotCreate;
    bool written = WriteAll(fd, text) && fsync(fd) == 0;
    written = close(fd) == 0 && written;
    if (!written || std::rename(temp.c_str(), target.c_str()) != 0) {
        unlink(temp.c_str());
        return FileReplace::WriteFailed;
    }
    SyncFolder(FolderOf(target));
    return FileReplace::Ok;
}

bool CanReplaceFile(const std::string& path)
{
    std::string target;
    mode_t mode = 0;
    const Kind kind = Target(path, 0600, target, mode);
    if (kind != Kind::File)
        return kind == Kind::Device;
    std::string temp;
    const int fd = CreateTemporary(target, 0600, temp);
    if (fd < 0)
        return false;
    close(fd);
    unlink(temp.c_str());
    return true;
}
