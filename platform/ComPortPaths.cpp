/*
 * Maps port numbers to device paths in two layers. A range table gives each number a built-in
 * kernel device, and an override source installed for the whole process can name another path.
 * DefaultComPortDevice and DefaultComPortNumber invert each other over the table. DevicePath asks
 * the overrides first and otherwise joins the built-in name to the device root.
 */
#include "platform/ComPortPaths.h"

#include <charconv>

namespace {

// Numbers `firstPort` ... `firstPort + count - 1` map to prefix0 ... prefix(count - 1); the three
// ranges together cover 1 ... 256 with no gaps.
struct DeviceRange {
    const char* prefix;
    int firstPort;
    int count;
};

// Built-in serial ports first, then USB serial adapters, then USB modem-class adapters.
constexpr DeviceRange Ranges[] = {
    {"ttyS", 1, 32},
    {"ttyUSB", 33, 128},
    {"ttyACM", 161, 96},
};

// System copies this pointer, so a later SetComPortOverrides leaves existing ComPortPaths
// unchanged.
const ComPortOverrides* installedOverrides = nullptr;

} // namespace

const ComPortOverrides* SetComPortOverrides(const ComPortOverrides* overrides)
{
    const ComPortOverrides* previous = installedOverrides;
    installedOverrides = overrides;
    return previous;
}

std::string DefaultComPortDevice(int port)
{
    for (const DeviceRange& range : Ranges)
        if (port >= range.firstPort && port < range.firstPort + range.count)
            return range.prefix + std::to_string(port - range.firstPort);
    return {};
}

int DefaultComPortNumber(std::string_view deviceName)
{
    for (const DeviceRange& range : Ranges) {
        const std::string_view prefix = range.prefix;
        if (deviceName.substr(0, prefix.size()) != prefix)
            continue;
        const std::string_view digits = deviceName.substr(prefix.size());
        int index = -1;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        // Leading zeros are refused, so "ttyS01" gives 0 rather than port 2, and only names
        // DefaultComPortDevice can produce map back.
        const bool canonical = !digits.empty() && (digits == "0" || digits[0] != '0');
        // "ttyS32" parses but lies past the range's 32 entries, so it gives 0.
        if (error == std::errc() && end == digits.data() + digits.size() && canonical &&
            index >= 0 && index < range.count)
            return range.firstPort + index;
    }
    return 0;
}

ComPortPaths::ComPortPaths(const ComPortOverrides* overrides, std::string devRoot)
    : overrides_(overrides), devRoot_(std::move(devRoot))
{
}

ComPortPaths ComPortPaths::System()
{
    return ComPortPaths(installedOverrides);
}

std::string ComPortPaths::DevicePath(int port) const
{
    // The range check comes first, so overrides are never asked about numbers outside 1 ... 256.
    if (port < FirstComPort || port > LastComPort)
        return {};
    if (overrides_) {
        std::string path = overrides_->DevicePath(port);
        // An empty override means no setting and falls through to the built-in device.
        if (!path.empty())
            return path;
    }
    return devRoot_ + "/" + DefaultComPortDevice(port);
}
