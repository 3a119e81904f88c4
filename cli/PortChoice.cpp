#include "cli/PortChoice.h"

#include <algorithm>
#include <cctype>

namespace {

bool AllDigits(const std::string& text)
{
    return !text.empty() && text.size() <= 4 &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

} // namespace

PortChoice::PortChoice(const std::string& value, const ComPortOverrides* settings) : settings_(settings)
{
    if (AllDigits(value)) {
        const int number = std::stoi(value);
        if (number >= FirstComPort && number <= LastComPort)
            number_ = number;
        return;
    }
    if (value.find('/') == std::string::npos)
        return;
    path_ = value;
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
