#pragma once
// The clone manager: the one object through which the controller talks to the radio. It
// prepares the driver for each operation (port, speed, command script, timeouts), keeps the
// main window disabled and shows the progress window while an operation runs, lets the
// controller's hooks judge a successful result, shows the message for a failed one and then
// calls the controller's completion.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/cmcTask.h"
#include "clone/CloneErrorText.h"
#include "clone/CloneLinkSettings.h"
#include "clone/ClonePort.h"
#include "clone/CloneWindows.h"
#include "clone/CommClonePort.h"
#include "clone/dst_CDrv_Result.h"
#include "clone/imcCloneDrv.h"
#include "model/AddressRange.h"

class indCloneMan {
public:
    // Hooks and completions see the result record; a hook may replace its result code.
    using Callback = std::function<void(dst_CDrv_Result& result)>;
    using PortFactory = std::function<std::unique_ptr<ClonePort>()>;

    // Both drivers get a port from `makePort` (MakeSystemClonePort: the system's serial
    // ports); `settings` gives the port, speed and password at the start of each operation.
    indCloneMan(const PortFactory& makePort, CloneLinkSettingsSource settings);
    ~indCloneMan();
    indCloneMan(const indCloneMan&) = delete;
    indCloneMan& operator=(const indCloneMan&) = delete;

    // The GUI's windows; without them operations run without touching any window.
    void SetWindows(CloneWindows* windows) { windows_ = windows; }
    void SetModel(int model, int extra);
    void SetImageSize(int32_t size) { cloneDriver_->SetImageSize(size); }
    // Judge an information exchange or a read that ended without error.
    void SetInfoHook(Callback hook) { infoHook_ = std::move(hook); }
    void SetReadHook(Callback hook) { readHook_ = std::move(hook); }
    // The next read or write sends the clone password, whether it succeeds or not.
    void SetPasswordPending() { passwordPending_ = true; }
    bool IsPasswordPending() const { return passwordPending_; }
    bool IsBusy() const { return cloneDriver_->IsBusy() || modelDriver_->IsBusy(); }
    // Stops the read or write running at its next block boundary; it ends with Cancelled.
    void Cancel() { cloneDriver_->Cancel(); }

    // Each returns false and does nothing while an operation runs; otherwise the result arrives
    // later through `done`. The list must stay valid until `done` has run.
    bool Info(Callback done);
    bool Read(AddressRanges list, Callback done);
    bool Write(const cmcEeprom& image, AddressRanges list, Callback done);

    // The progress bar's numbers: data bytes moved and the bytes the range list names.
    int32_t Transferred() const { return cloneDriver_->Transferred(); }
    int64_t TotalBytes() const { return totalBytes_; }

private:
    void Prepare(bool highSpeed, const std::optional<std::string>& password, bool write);
    void StartTransfer(int operation, AddressRanges list, Callback done, bool write);
    void ShowProgress();
    void OnProgressTick();
    void OnDriverDone(dst_CDrv_Result& result);
    void JudgeSuccess(dst_CDrv_Result& result);
    CloneFailureContext FailureContext(int code) const;

    CloneWindows* windows_ = nullptr;
    CloneLinkSettingsSource settings_;
    Callback infoHook_;
    Callback readHook_;
    Callback done_;
    std::unique_ptr<cmcCloneDrv> cloneDriver_;
    std::unique_ptr<imcCloneDrv> modelDriver_;
    int model_ = 0;
    int64_t totalBytes_ = 0;
    int operation_ = 0;
    int port_ = 1; // the port of the running operation, for its message
    bool passwordPending_ = false;
    bool passwordSent_ = false; // the running operation sent the clone password
    cmcTaskPtr progressTimer_;
};
