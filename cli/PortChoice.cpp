/*
 * Reads a --port value as a port number or a device path. As a ComPortOverrides it answers the
 * device path for each number, putting a path value in place of its number's device.
 */
#include "cli/PortChoice.h"

#include <algorithm>
#include <cctype>

std::optional<int> PortNumberOf(const std::string& text)
{
    // Allowing at most four digits keeps stoi from overflowing; "0012" names port 12.
    const bool digits = !text.empty() && text.size() <= 4 &&
                        std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
    if (!digits)
        return std::nullopt;
    const int number = std::stoi(text);
    if (number < FirstComPort || number > LastComPort)
        return std::nullopt;
    return number;
}

PortChoice::PortChoice(const std::string& value, const ComPortOverrides* settings) : settings_(settings)
{
    if (const std::optional<int> number = PortNumberOf(value)) {
        number_ = *number;
        return;
    }
    // Any other text without a slash leaves number_ at 0, which IsValid reports as invalid.
    if (value.find('/') == std::string::npos)
        return;
    path_ = value;
    // A path that no configured port uses takes the first port.
    number_ = FirstComPort;
    const ComPortPaths configured(settings_);
    for (int port = FirstComPort; port <= LastComPort; ++port) {
        if (configured.DevicePath(port) == value) {
            number_ = port;
            break;
        }
    }
}

std::string PortChoice::DevicePath(int port) const
{
    if (!path_.empty() && port == number_)
        return path_;
    return settings_ ? settings_->DevicePath(port) : std::string();
}
