/*
 * Runs information, read and write operations on cloneDriver_, each started only while it is idle.
 * Each one stores the completion, prepares the driver from freshly read settings, sets RTS and the
 * echo probe, and starts the driver with OnDriverDone as its callback. Read and Write also show
 * the progress window, which a 30 ms timer repaints until the driver is idle. OnDriverDone lets a
 * hook judge a success, shows the text for the final code, re-enables the windows and then calls
 * the completion. modelDriver_ only receives the model and counts toward IsBusy.
 */
#include "clone/indCloneMan.h"

#include <utility>

#include "base/MessageBox.h"
#include "clone/CloneDriverSetup.h"
#include "clone/CloneErrorText.h"
#include "clone/CloneSetupScript.h"
#include "overlay/AppMessage.h"

namespace {

constexpr int ProgressPeriodMs = 30;
constexpr int RtsEnabled = 1;
// Maintenance operations leave the windows to themselves.
constexpr int MaintenanceOperation = 5;

} // namespace

// makePort is called twice, once for each driver's own port.
indCloneMan::indCloneMan(const PortFactory& makePort, CloneLinkSettingsSource settings)
    : settings_(std::move(settings)),
      cloneDriver_(std::make_unique<cmcCloneDrv>(makePort())),
      modelDriver_(std::make_unique<imcCloneDrv>(makePort())),
      progressTimer_(cmcTask::Create())
{
}

indCloneMan::~indCloneMan()
{
    // The timer goes first because its callback reads cloneDriver_. windows_ is not owned and is
    // only told to close the progress window.
    progressTimer_.reset();
    cloneDriver_.reset();
    modelDriver_.reset();
    if (windows_)
        windows_->CloseProgress();
}

void indCloneMan::SetModel(int model, int extra)
{
    model_ = model;
    cloneDriver_->SetModel(model, extra);
    modelDriver_->SetModel(model, extra);
}

void indCloneMan::Prepare(bool highSpeed, const std::optional<std::string>& password, bool write)
{
    const CloneLinkSettings settings = settings_();
    // Kept so that the failure message names the port this operation used.
    port_ = settings.port;
    PrepareCloneDriver(*cloneDriver_, port_, BuildCloneSetup(model_, highSpeed, write, password));
}

bool indCloneMan::Info(Callback done)
{
    if (cloneDriver_->IsBusy())
        return false;
    done_ = std::move(done);
    // An information exchange never sends the password and always runs at 9600 baud.
    Prepare(false, std::nullopt, false);
    // passwordPending_ is left alone, so a pending password still goes with the next read or
    // write.
    passwordSent_ = false;
    cloneDriver_->SetRtsControl(RtsEnabled);
    if (windows_)
        windows_->SetMainWindowEnabled(false);
    cloneDriver_->SetEchoProbe(true);
    operation_ = cloneop::Info;
    cloneDriver_->StartInfo([this](dst_CDrv_Result& result) { OnDriverDone(result); });
    return true;
}

bool indCloneMan::Read(AddressRanges list, Callback done)
{
    if (cloneDriver_->IsBusy())
        return false;
    StartTransfer(cloneop::Read, list, std::move(done), false);
    cloneDriver_->StartRead(list, [this](dst_CDrv_Result& result) { OnDriverDone(result); });
    ShowProgress();
    return true;
}

bool indCloneMan::Write(const cmcEeprom& image, AddressRanges list, Callback done)
{
    if (cloneDriver_->IsBusy())
        return false;
    StartTransfer(cloneop::Write, list, std::move(done), true);
    // Only writes get these timeouts, set after StartTransfer has prepared the driver.
    PrepareCloneWriteTimeouts(*cloneDriver_);
    cloneDriver_->StartWrite(image, list,
                             [this](dst_CDrv_Result& result) { OnDriverDone(result); });
    ShowProgress();
    return true;
}

// The common part of Read and Write up to starting the driver.
void indCloneMan::StartTransfer(int operation, AddressRanges list, Callback done, bool write)
{
    // The progress bar's total for this operation.
    totalBytes_ = RangeListByteCount(list);
    operation_ = operation;
    done_ = std::move(done);
    const CloneLinkSettings settings = settings_();
    Prepare(settings.highSpeed,
            passwordPending_ ? std::optional<std::string>(settings.password) : std::nullopt,
            write);
    cloneDriver_->SetRtsControl(RtsEnabled);
    // The pending flag is used up by this operation whatever its outcome.
    passwordSent_ = passwordPending_;
    passwordPending_ = false;
    cloneDriver_->SetEchoProbe(true);
}

void indCloneMan::ShowProgress()
{
    if (windows_) {
        windows_->ShowProgress();
        windows_->SetMainWindowEnabled(false);
        windows_->SetToolWindowEnabled(false);
    }
    progressTimer_->SetCallback([this](cmcTask*) { OnProgressTick(); });
    progressTimer_->SetPeriod(ProgressPeriodMs);
}

void indCloneMan::OnProgressTick()
{
    if (windows_)
        windows_->RepaintProgress();
    // The timer stops only after repainting, so the bar's last state is shown.
    if (!cloneDriver_->IsBusy())
        progressTimer_->Stop();
}

// The controller's hooks judge only what ended without error: a failure keeps its own code
// and so its own message.
void indCloneMan::JudgeSuccess(dst_CDrv_Result& result)
{
    if (result.result != clonecode::Success)
        return;
    // Without a hook, a successful information exchange becomes WrongRadio and a successful read
    // becomes Incomplete; a write keeps Success.
    if (operation_ == cloneop::Info) {
        if (infoHook_)
            infoHook_(result);
        else
            result.result = clonecode::WrongRadio;
    } else if (operation_ == cloneop::Read) {
        if (readHook_)
            readHook_(result);
        else
            result.result = clonecode::Incomplete;
    }
}

CloneFailureContext indCloneMan::FailureContext(int code) const
{
    CloneFailureContext context(port_);
    if (code == clonecode::PortNotOpened)
        context.open = cloneDriver_->LastOpenFailure();
    // Data that came back proves the password right; data that went out is in the radio.
    const bool dataMoved = cloneDriver_->Transferred() > 0;
    // A sent password with 0 bytes moved is reported as sent; one moved byte clears it.
    context.passwordSent = passwordSent_ && !dataMoved;
    context.partlyWritten = operation_ == cloneop::Write && dataMoved;
    return context;
}

void indCloneMan::OnDriverDone(dst_CDrv_Result& result)
{
    JudgeSuccess(result);
    const std::string message = CloneErrorText(result.result, FailureContext(result.result));
    // An empty text shows no message box.
    if (!message.empty())
        ShowAppMessage(message, mb::IconStop);
    if (windows_) {
        windows_->SetMainWindowEnabled(true);
        // For operation code 5 only the main window is re-enabled; the tool window, focus and
        // progress window stay as they are.
        if (operation_ != MaintenanceOperation) {
            windows_->SetToolWindowEnabled(true);
            windows_->FocusMainWindow();
            windows_->CloseProgress();
        }
    }
    if (done_) {
        // done_ is emptied before the call, so a completion that starts the next operation keeps
        // that operation's new done_.
        Callback done = std::move(done_);
        done_ = nullptr;
        done(result);
    }
}
