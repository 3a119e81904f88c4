#pragma once
// Port numbers 1 ... 256 name serial devices. Without a setting, number ranges map onto the
// kernel's device families; a per-port setting can name any device path instead (a stable
// /dev/serial/by-id link, a pseudo-terminal).
#include <string>
#include <string_view>

constexpr int FirstComPort = 1;
constexpr int LastComPort = 256;

// Where per-port device paths are kept (the settings store; a fake in tests).
class ComPortOverrides {
public:
    virtual ~ComPortOverrides() = default;
    // The device path set for the port, or "" when there is none.
    virtual std::string DevicePath(int port) const = 0;
};

// Installs the source the program's ports take their settings from and returns the previous
// one (nullptr: none, every number keeps its built-in device). The start-up code installs the
// settings store's source.
const ComPortOverrides* SetComPortOverrides(const ComPortOverrides* overrides);

// The device name of a port number by the built-in ranges ("ttyS0", "ttyUSB5"), or "" when
// the number lies outside 1 ... 256.
std::string DefaultComPortDevice(int port);
// The port number whose built-in device name this is, or 0.
int DefaultComPortNumber(std::string_view deviceName);

// Resolves port numbers to device paths under a device root ("/dev", or a test tree).
class ComPortPaths {
public:
    explicit ComPortPaths(const ComPortOverrides* overrides = nullptr,
                          std::string devRoot = "/dev");
    // The system's devices with the installed settings.
    static ComPortPaths System();

    // The override when one is set, else the built-in device under the root; "" when neither.
    std::string DevicePath(int port) const;
    // "/dev", or the test tree standing in for it.
    const std::string& DevRoot() const { return devRoot_; }

private:
    const ComPortOverrides* overrides_;
    std::string devRoot_;
};
