/*
 * Looks up which numbered serial ports exist and describes them. Each number in 1 ... 256 is
 * turned into its configured device path, which is resolved to a device node; the node's name
 * picks the node's terminal entry in the kernel's device tree under `sysRoot_`. Present builds the
 * shared list of ports whose path resolves, and Numbers, Names, Registered and Rows each filter it
 * or add details. FriendlyName climbs the device tree for USB manufacturer and product strings and
 * otherwise falls back to the bound driver's name. The free List functions build a fresh scan with
 * the installed port settings on each call.
 */
#include "platform/ComPortList.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// The first line of a small attribute file, or "" when it cannot be read.
std::string ReadAttribute(const fs::path& file)
{
    // A file that cannot be opened leaves the stream failed, so getline leaves `line` empty and
    // the result is "".
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    // Trailing newline, carriage return and space characters are dropped, so a value read as "0
    // \r" compares equal to "0".
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' '))
        line.pop_back();
    return line;
}

std::string JoinNonEmpty(const std::string& a, const std::string& b)
{
    // A missing part adds no separator: ("", "Serial Cable") gives "Serial Cable".
    if (a.empty() || b.empty())
        return a + b;
    return a + " " + b;
}

// The USB device strings of the nearest ancestor that has them ("Acme Serial Cable").
std::string UsbStrings(fs::path dir, const fs::path& stop)
{
    std::error_code ec;
    // The loop ends at `stop`, on an empty path, or at the file system root, where parent_path
    // returns the path itself; without that last test a climb past `stop` would never end.
    for (; !dir.empty() && dir != stop && dir != dir.parent_path(); dir = dir.parent_path()) {
        // Either attribute is enough; a missing one reads as "" and is joined away.
        if (fs::exists(dir / "product", ec) || fs::exists(dir / "manufacturer", ec))
            return JoinNonEmpty(ReadAttribute(dir / "manufacturer"), ReadAttribute(dir / "product"));
    }
    return {};
}

} // namespace

ComPortScan::ComPortScan(ComPortPaths paths, std::string sysRoot)
    : paths_(std::move(paths)), sysRoot_(std::move(sysRoot))
{
}

std::string ComPortScan::TtyDir(const Port& port) const
{
    // A port whose node is "ttyUSB0" gives "/sys/class/tty/ttyUSB0" under the default root.
    return sysRoot_ + "/class/tty/" + port.ttyName;
}

std::vector<ComPortScan::Port> ComPortScan::Present(bool emptySlots) const
{
    std::vector<Port> ports;
    for (int n = FirstComPort; n <= LastComPort; ++n) {
        std::error_code ec;
        Port port{n, paths_.DevicePath(n), {}};
        // Following every link means an override that is a /dev/serial/by-id link still yields the
        // real node; a path that does not exist fails here, which is how absent numbers are
        // dropped.
        const fs::path node = fs::canonical(port.path, ec);
        if (ec)
            continue;
        port.ttyName = node.filename().string();
        // The serial core registers driver slots whether or not a UART answers; such slots
        // report the unknown port type 0.
        port.uartless = ReadAttribute(TtyDir(port) + "/type") == "0";
        if (port.uartless && !emptySlots)
            continue;
        ports.push_back(std::move(port));
    }
    return ports;
}

std::string ComPortScan::FriendlyName(const Port& port) const
{
    std::error_code ec;
    // A terminal entry without a device link gets no name.
    fs::path device = fs::canonical(TtyDir(port) + "/device", ec);
    if (ec)
        return {};
    // Newer kernels put generic serial port and controller devices between the terminal and
    // the hardware; the hardware's driver is the one worth naming.
    while (fs::canonical(device / "subsystem", ec).filename() == "serial-base")
        device = device.parent_path();
    // The climb stops at the resolved device tree root; if that root cannot be resolved, the stop
    // path is empty and the climb runs to "/".
    std::string name = UsbStrings(device, fs::canonical(sysRoot_, ec));
    if (name.empty())
        name = fs::canonical(device / "driver", ec).filename().string();
    return name;
}

std::vector<std::string> ComPortScan::Numbers() const
{
    std::vector<std::string> list;
    // Present without arguments leaves out driver slots without a UART.
    for (const Port& port : Present())
        list.push_back(std::to_string(port.number));
    return list;
}

std::vector<std::string> ComPortScan::Names() const
{
    std::vector<std::string> list;
    for (const Port& port : Present()) {
        const std::string friendly = FriendlyName(port);
        // A port with no name stays in Numbers but is left out here.
        if (!friendly.empty())
            list.push_back(std::to_string(port.number) + ": " + friendly + " (" + port.path + ")");
    }
    return list;
}

std::vector<std::string> ComPortScan::Registered() const
{
    std::vector<std::string> list;
    std::error_code ec;
    for (const Port& port : Present())
        if (fs::exists(TtyDir(port) + "/device", ec))
            list.push_back(std::to_string(port.number));
    return list;
}

std::string ComPortScan::ByIdName(const Port& port) const
{
    std::error_code ec;
    const fs::path node = fs::canonical(port.path, ec);
    // A missing by-id folder sets `ec`, so the loop body never runs; increment(ec) also stops the
    // loop on a later error.
    for (fs::directory_iterator it(paths_.DevRoot() + "/serial/by-id", ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code linkError;
        // Testing `linkError` matters: a broken link resolves to an empty path, which would equal
        // an empty `node` when the port path itself cannot be resolved.
        if (fs::canonical(it->path(), linkError) == node && !linkError)
            return it->path().filename().string();
    }
    return {};
}

std::vector<PortRow> ComPortScan::Rows(bool emptySlots, const PortSystem& system) const
{
    std::vector<PortRow> rows;
    std::error_code ec;
    for (const Port& port : Present(emptySlots)) {
        // DiagnosePort uses this to accept a node that is not a character device but has a
        // terminal entry.
        const bool ttyEntry = fs::exists(TtyDir(port), ec);
        rows.push_back({port.number, port.path, FriendlyName(port), ByIdName(port),
                        DiagnosePort(port.path, ttyEntry, port.uartless, system)});
    }
    return rows;
}

std::vector<std::string> ListComPortNumbers()
{
    return ComPortScan(ComPortPaths::System()).Numbers();
}

std::vector<std::string> ListComPortNames()
{
    return ComPortScan(ComPortPaths::System()).Names();
}

std::vector<std::string> ListRegistryComPorts()
{
    return ComPortScan(ComPortPaths::System()).Registered();
}

std::vector<PortRow> ListComPortRows(bool emptySlots)
{
    return ComPortScan(ComPortPaths::System()).Rows(emptySlots, PortSystem{});
}

int ComPortNumber(const std::string& text)
{
    // "COM7" skips the prefix; strtol reads the leading number of other text and stops at the
    // first non-digit, giving 0 when there is none.
    const char* digits = text.compare(0, 3, "COM") == 0 ? text.c_str() + 3 : text.c_str();
    const long value = std::strtol(digits, nullptr, 10);
    // Clamping keeps a huge number within int instead of letting the narrowing cast wrap it.
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}
