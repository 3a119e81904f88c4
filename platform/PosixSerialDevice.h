#pragma once
// A serial line on a POSIX terminal device (termios), locked for this program with an
// advisory lock and the terminal's exclusive mode.
#include <memory>

#include "platform/SerialDevice.h"

class PosixSerialDevice final : public SerialDevice {
public:
    PosixSerialDevice() = default;
    ~PosixSerialDevice() override;
    PosixSerialDevice(const PosixSerialDevice&) = delete;
    PosixSerialDevice& operator=(const PosixSerialDevice&) = delete;

    SerialOpenError Open(const std::string& path) override;
    void Close() override;
    bool IsOpen() const override { return fd_ >= 0; }
    bool Purge() override;
    bool Configure(const SerialLineSettings& settings) override;
    int InputQueued() override;
    int OutputQueued() override;
    int Read(uint8_t* bytes, int count) override;
    int Write(const uint8_t* bytes, int count, int timeoutMs) override;
    int InputHandle() const override { return fd_; }

private:
    bool SetModemLines(const SerialLineSettings& settings);

    int fd_ = -1;
};

// The serial line of this system.
std::unique_ptr<SerialDevice> MakeSystemSerialDevice();
