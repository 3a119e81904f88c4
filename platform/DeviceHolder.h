#pragma once
// The process that holds a device open, found through /proc: a busy port can then name the
// program to close. Only processes whose descriptors this user may read are seen.
#include <optional>
#include <string>

struct DeviceHolder {
    int pid = 0;
    std::string name; // the program name the kernel keeps for the process
};

// The first process with a descriptor on the same file as `path`, or none. `procRoot` is the
// process tree ("/proc", or a test tree).
std::optional<DeviceHolder> FindDeviceHolder(const std::string& path,
                                             const std::string& procRoot = "/proc");
