/*
 * Names the group that owns a device node: stat gives the group number, and getgrgid_r turns it
 * into a name; any failure gives "".
 */
#include "platform/DeviceGroup.h"

#include <grp.h>
#include <sys/stat.h>
#include <vector>

std::string DeviceGroup(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return {};
    return GroupName(info.st_gid);
}

std::string GroupName(unsigned groupId)
{
    std::vector<char> scratch(16384);
    group entry{};
    group* found = nullptr;
    if (::getgrgid_r(groupId, &entry, scratch.data(), scratch.size(), &found) != 0 || !found)
        return {};
    return found->gr_name;
}
