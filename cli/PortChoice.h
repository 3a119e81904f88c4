#pragma once
// The --port value: a port number as the GUI's port menu numbers them, or a device path. A path
// gets the number the settings already give it, else number 1, whose device it then replaces,
// so that the clone manager opens it by number like any other port.
#include <optional>
#include <string>

#include "platform/ComPortPaths.h"

// The port number 1 ... 256 a text names; nothing for any other text.
std::optional<int> PortNumberOf(const std::string& text);

class PortChoice final : public ComPortOverrides {
public:
    // `settings` (may be null) are the user's per-port device paths; they stay in force for
    // every number the choice does not take.
    PortChoice(const std::string& value, const ComPortOverrides* settings);

    // False when the value is neither a number 1 ... 256 nor a path.
    bool IsValid() const { return number_ != 0; }
    int Number() const { return number_; }
    std::string DevicePath(int port) const override;

private:
    const ComPortOverrides* settings_;
    int number_ = 0;
    std::string path_; // set when the value was a path
};
