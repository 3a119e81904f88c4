#pragma once
// Why a serial port present on this machine can or cannot be used, found without opening it
// (opening would move the modem lines of a cable in use): a driver slot without a UART behind
// it, a path that is no terminal, a device the user lacks the permission for, a device
// another program holds. Also the services known to take USB serial cables for themselves.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/DeviceHolder.h"

enum class PortProblem { None, NoUart, NotATerminal, PermissionDenied, Busy };

struct PortDiagnosis {
    PortProblem problem = PortProblem::None;
    std::string group;                  // permission: the group that owns the device
    std::optional<DeviceHolder> holder; // busy: the process holding it
};

// What the file system says of a device node.
struct NodeFacts {
    bool characterDevice = false;
    unsigned mode = 0; // permission bits
    unsigned owner = 0;
    unsigned group = 0;
};

// The user whose permissions count.
struct PortUser {
    unsigned uid = 0;
    std::vector<unsigned> groups; // the primary group and the supplementary ones
    static PortUser Current();
};

// Reading and writing by owner, group or others, as the kernel grants them; root may always.
bool MayReadAndWrite(const PortUser& user, const NodeFacts& node);

// The machine a diagnosis looks at; tests replace every part.
struct PortSystem {
    std::string procRoot = "/proc";
    PortUser user = PortUser::Current();
    // The facts of a node after following links; none when it does not exist.
    std::function<std::optional<NodeFacts>(const std::string& path)> facts = SystemNodeFacts;
    std::function<std::string(unsigned groupId)> groupName = SystemGroupName;

    static std::optional<NodeFacts> SystemNodeFacts(const std::string& path);
    static std::string SystemGroupName(unsigned groupId);
};

// `path` the port's device, `hasTtyEntry` whether the kernel's device tree knows it as a
// terminal, `uartless` whether it is a serial driver slot without hardware.
PortDiagnosis DiagnosePort(const std::string& path, bool hasTtyEntry, bool uartless, const PortSystem& system);

// The services known to take USB serial cables for themselves, by process name; the language
// overlay tells each one's fix at the same position.
inline constexpr const char* SerialGrabberNames[] = {"ModemManager", "brltty"};
// The positions of those running now, in that order.
std::vector<int> RunningSerialGrabbers(const std::string& procRoot = "/proc");
