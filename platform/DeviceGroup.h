#pragma once
// The group that owns a device node: on most systems the members of the serial-port group
// ("dialout" or "uucp") may use serial lines.
#include <string>

// The group name, or "" when the node or its group cannot be found.
std::string DeviceGroup(const std::string& path);

// The name of a group, or "" when the system knows no group of that number.
std::string GroupName(unsigned groupId);
