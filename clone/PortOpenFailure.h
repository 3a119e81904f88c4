#pragma once
// Why a serial port could not be opened, as the port's message tells it.
#include <optional>
#include <string>

#include "platform/DeviceHolder.h"
#include "platform/SerialDevice.h"

struct PortOpenFailure {
    SerialOpenError reason = SerialOpenError::None;
    std::string path;  // the device the port number led to ("" for an unusable number)
    std::string group; // the group that owns the device, for a permission hint
    std::optional<DeviceHolder> holder; // the process holding a busy device, when found
};
