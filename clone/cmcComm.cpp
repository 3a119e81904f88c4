/*
 * Opens a numbered serial port through a SerialDevice, reads only what the system already holds,
 * and sends through sendQueue_, which the pump task drains piece by piece. Open resolves the path,
 * opens, purges and configures the line, and records any failure in failure_ before closing again.
 * Write appends to the queue and calls Pump at once. Pump re-arms itself every PumpPeriodMs while
 * bytes remain, and stops on a short write. Close releases the input watch and stops the pump
 * before closing the device.
 */
#include "clone/cmcComm.h"

#include <algorithm>

#include "platform/DeviceGroup.h"
#include "platform/DeviceHolder.h"
#include "platform/PosixSerialDevice.h"

cmcComm::cmcComm() : cmcComm(MakeSystemSerialDevice(), ComPortPaths::System()) {}

cmcComm::cmcComm(std::unique_ptr<SerialDevice> device, ComPortPaths paths)
    : device_(std::move(device)), paths_(std::move(paths)), pump_(cmcTask::Create())
{
}

cmcComm::~cmcComm()
{
    Close();
}

bool cmcComm::Open(int port, const std::string& mode)
{
    // A second Open on an open port is refused before port_, mode_ or failure_ change.
    if (IsOpen())
        return false;
    port_ = port;
    writeFailed_ = false;
    mode_ = ParseCommMode(mode);
    const std::string path = paths_.DevicePath(port);
    // No path means no device for that number; FailOpen records NoDevice.
    if (path.empty())
        return FailOpen(SerialOpenError::NoDevice, path);
    const SerialOpenError opened = device_->Open(path);
    if (opened != SerialOpenError::None)
        return FailOpen(opened, path);
    // A line that cannot be purged or set up is closed again: it would stay locked against
    // every other program while reported as not opened.
    if (!device_->Purge() || !Configure())
        return FailOpen(SerialOpenError::BadSettings, path);
    // failure_ is cleared only here, so LastOpenFailure keeps the last failed Open's reason until
    // an Open succeeds.
    failure_ = {};
    WatchInput();
    return true;
}

bool cmcComm::FailOpen(SerialOpenError reason, const std::string& path)
{
    device_->Close();
    failure_.reason = reason;
    failure_.path = path;
    // Only a permission denial looks up the group and only a busy line looks up its holder; every
    // other reason leaves both empty.
    failure_.group = reason == SerialOpenError::PermissionDenied ? DeviceGroup(path) : "";
    failure_.holder = reason == SerialOpenError::Busy ? FindDeviceHolder(path) : std::nullopt;
    return false;
}

bool cmcComm::Configure()
{
    SerialLineSettings settings;
    settings.baud = mode_.baud;
    settings.byteSize = mode_.byteSize;
    settings.parity = mode_.parity;
    settings.stopBits = mode_.stopBits;
    settings.dtr = dtr_;
    settings.rtsControl = rtsControl_;
    return device_->Configure(settings);
}

void cmcComm::Close()
{
    inputWatch_.reset();
    pump_->Stop();
    device_->Close();
    sendQueue_.Clear();
    writeFailed_ = false;
}

int cmcComm::Read(uint8_t* bytes, int maxCount)
{
    if (!IsOpen() || maxCount <= 0)
        return 0;
    // The read is capped at what has arrived: with 5 bytes waiting and maxCount 64 it asks for 5.
    // A negative count reads as nothing.
    const int waiting = device_->InputQueued();
    if (waiting <= 0)
        return 0;
    return device_->Read(bytes, std::min(waiting, maxCount));
}

void cmcComm::Write(const uint8_t* bytes, int count)
{
    if (!IsOpen() || count <= 0)
        return;
    // Stopping first leaves Pump to decide whether to re-arm; with an empty system queue the first
    // piece goes out within this call.
    pump_->Stop();
    sendQueue_.Append(bytes, count);
    Pump();
}

int cmcComm::Backlog()
{
    const int queued = IsOpen() ? device_->OutputQueued() : 0;
    // A negative system count is held at 0, so 1500 queued here gives 1500.
    return sendQueue_.Length() + std::max(queued, 0);
}

bool cmcComm::SetRtsControl(int mode)
{
    if (mode < rtscontrol::Disable || mode > rtscontrol::Toggle)
        return false;
    rtsControl_ = mode;
    // While closed, the mode is only stored; the next Open's Configure applies it.
    return !IsOpen() || Configure();
}

void cmcComm::NotifyInput(std::function<void()> onInput)
{
    onInput_ = std::move(onInput);
    WatchInput();
}

void cmcComm::WatchInput()
{
    // Dropping the old watch first keeps at most one watch alive, even when the callback is now
    // empty.
    inputWatch_.reset();
    const int handle = device_->InputHandle();
    if (!onInput_ || !IsOpen() || handle < 0)
        return;
    // The watch calls through this object: the callback may be replaced or the port closed
    // while it runs.
    inputWatch_ = ActiveTimerBackend().WatchInput(handle, [this] {
        const std::function<void()> onInput = onInput_;
        if (onInput)
            onInput();
    });
}

void cmcComm::RunPumpAgain()
{
    pump_->SetCallback([this](cmcTask*) { Pump(); });
    pump_->SetPeriod(PumpPeriodMs);
}

void cmcComm::Pump()
{
    if (!IsOpen()) {
        pump_->Stop();
        return;
    }
    // Only an empty system queue takes the next piece, so that no write waits for long. A
    // failing question counts as empty: the write then shows whether the line still works.
    if (device_->OutputQueued() > 0) {
        RunPumpAgain();
        return;
    }
    // At most SendPieceSize per call: 2500 queued bytes go out as 1024, 1024 and 452.
    const int piece = std::min(sendQueue_.Length(), SendPieceSize);
    const int written =
        device_->Write(sendQueue_.Data(), piece, WriteTimeoutMs(mode_.baud, piece));
    // The queue is kept unchanged; WriteFailed() stays true until Open or Close, though a later
    // Write pumps again.
    if (written < piece) {
        writeFailed_ = true;
        pump_->Stop();
        return;
    }
    if (sendQueue_.Length() > piece) {
        sendQueue_.Assign(sendQueue_.Data() + piece, sendQueue_.Length() - piece);
        RunPumpAgain();
    } else {
        sendQueue_.SetLength(0);
        pump_->Stop();
    }
}
