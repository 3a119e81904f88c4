/*
 * Decides what keeps a port from being used by checking in a fixed order: a driver slot without a
 * UART, then a path that is neither a character device nor a terminal entry, then missing read and
 * write permission, then a process already holding it. Only the first that applies is reported; a
 * denied port also carries the name of the node's group. PortSystem supplies the user, the node
 * and group lookups and the process tree. RunningSerialGrabbers reports which known program names
 * any process runs.
 */
#include "platform/PortDiagnosis.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/DeviceGroup.h"

namespace fs = std::filesystem;

namespace {

constexpr unsigned ReadWrite = 06; // read and write bits of one class
constexpr unsigned OwnerShift = 6;
// Mode 0660 tested at GroupShift gives (0660 >> 3) & 06 = 06, granted; at shift 0 it gives 0,
// denied.
constexpr unsigned GroupShift = 3;

bool Grants(unsigned mode, unsigned shift)
{
    return ((mode >> shift) & ReadWrite) == ReadWrite;
}

std::string FirstLine(const fs::path& file)
{
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

} // namespace

PortUser PortUser::Current()
{
    // The primary group goes in first because getgroups need not list it.
    PortUser user{static_cast<unsigned>(::getuid()), {static_cast<unsigned>(::getgid())}};
    const int count = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(static_cast<size_t>(std::max(count, 0)));
    // If the group count changed between the two calls, the supplementary groups are left out.
    if (count > 0 && ::getgroups(count, groups.data()) == count)
        user.groups.insert(user.groups.end(), groups.begin(), groups.end());
    return user;
}

bool MayReadAndWrite(const PortUser& user, const NodeFacts& node)
{
    // Root may use any node whatever its mode.
    if (user.uid == 0)
        return true;
    // Only the first matching class is checked: an owner with mode 0060 is denied even though the
    // group bits allow access.
    if (user.uid == node.owner)
        return Grants(node.mode, OwnerShift);
    if (std::find(user.groups.begin(), user.groups.end(), node.group) != user.groups.end())
        return Grants(node.mode, GroupShift);
    return Grants(node.mode, 0);
}

std::optional<NodeFacts> PortSystem::SystemNodeFacts(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    // Only the permission bits are kept; the set-id and sticky bits are dropped.
    return NodeFacts{S_ISCHR(info.st_mode), static_cast<unsigned>(info.st_mode & 0777), info.st_uid, info.st_gid};
}

std::string PortSystem::SystemGroupName(unsigned groupId)
{
    return GroupName(groupId);
}

PortDiagnosis DiagnosePort(const std::string& path, bool hasTtyEntry, bool uartless, const PortSystem& system)
{
    PortDiagnosis diagnosis;
    const std::optional<NodeFacts> node = system.facts(path);
    // Each later test sees only ports that passed the earlier ones, so the process scan runs only
    // for ports that are usable apart from being busy.
    if (uartless) {
        diagnosis.problem = PortProblem::NoUart;
    } else if (!node || (!node->characterDevice && !hasTtyEntry)) {
        diagnosis.problem = PortProblem::NotATerminal;
    } else if (!MayReadAndWrite(system.user, *node)) {
        diagnosis.problem = PortProblem::PermissionDenied;
        diagnosis.group = system.groupName(node->group);
    } else if ((diagnosis.holder = FindDeviceHolder(path, system.procRoot))) {
        diagnosis.problem = PortProblem::Busy;
    }
    return diagnosis;
}

std::vector<int> RunningSerialGrabbers(const std::string& procRoot)
{
    // One flag per known name, indexed like SerialGrabberNames, so a name run by many processes is
    // still reported once, in table order.
    std::vector<bool> running(std::size(SerialGrabberNames));
    std::error_code error;
    for (fs::directory_iterator it(procRoot, error), end; !error && it != end; it.increment(error)) {
        // Entries without a readable comm file give "".
        const std::string name = FirstLine(it->path() / "comm");
        for (size_t known = 0; known < running.size(); ++known)
            running[known] = running[known] || name == SerialGrabberNames[known];
    }
    std::vector<int> found;
    for (size_t known = 0; known < running.size(); ++known)
        if (running[known])
            found.push_back(static_cast<int>(known));
    return found;
}
