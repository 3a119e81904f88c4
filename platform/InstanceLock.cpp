#include "platform/InstanceLock.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

#include "platform/UserFolders.h"

std::string LockFileName(std::string_view name)
{
    return SafeFileName(name) + ".lock";
}

InstanceLock::InstanceLock(const std::string& folder, std::string_view name)
{
    if (folder.empty())
        return;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Close-on-exec: a program started from here must not inherit, and so keep, the lock.
    fd_ = open((folder + '/' + LockFileName(name)).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0)
        return;
    int result;
    do
        result = flock(fd_, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) {
        state_ = State::Held;
        return;
    }
    state_ = errno == EWOULDBLOCK ? State::HeldElsewhere : State::Unavailable;
    close(fd_);
    fd_ = -1;
}

InstanceLock::~InstanceLock()
{
    // Closing releases the lock. The file stays: removing it races with a process that has
    // just opened it, which would then lock a file nobody else can find.
    if (fd_ >= 0)
        close(fd_);
}
