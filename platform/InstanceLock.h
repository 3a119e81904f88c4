#pragma once
// The single-instance lock: a per-user lock file named after the lock's name, held with an
// exclusive flock for the life of the object. A second holder, in this process or another,
// finds it taken. The lock dies with the process, so a crash never leaves it stale.
#include <string>
#include <string_view>

class InstanceLock {
public:
    enum class State {
        Held,          // this object holds the lock
        HeldElsewhere, // another holder has it
        Unavailable,   // the lock file could not be made or locked
    };

    InstanceLock(const std::string& folder, std::string_view name);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    State GetState() const { return state_; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
};

// The lock file's name for a lock name ("Quib Dravix APP Exclusive Mutex" gives
// "Quib_Dravix_APP_Exclusive_Mutex.lock").
std::string LockFileName(std::string_view name);
