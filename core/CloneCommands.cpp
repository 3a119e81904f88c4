#include "core/CloneCommands.h"

#include <algorithm>

#include "clone/indCloneMan.h"
#include "core/RadioBackups.h"
#include "core/ResultMessage.h"
#include "model/BankQueries.h"
#include "model/ImageBytes.h"
#include "model/ImageChecks.h"
#include "model/MemoryMap.h"
#include "model/NormalizeImage.h"

namespace {

constexpr int RadioLast = cmcEeprom::RadioRegionSize - 1;
constexpr int HeaderChannels = 160; // the channels a radio needs one of

// Byte 53 of the information record.
constexpr uint8_t PasswordLock = 0x08;
constexpr uint8_t ReadOpen = 0x10; // a locked radio that still lets anybody read

} // namespace

std::optional<int32_t> ReadRangeEnd(const InfoRecordBytes& record)
{
    const int32_t end = InfoReadEnd(record.data());
    if (end < 0 || end > RadioLast)
        return std::nullopt;
    return end;
}

bool PrepareWriteImage(const DocumentImages& document, const InfoRecordBytes& record,
                       cmcEeprom& copy, AddressRange& range)
{
    copy.Assign(document.current);
    // BeforeWrite does nothing for this family.
    const NormalizeResult normalized =
        NormalizeImage(copy, document.defaults, document.modelType, NormalizeMode::BeforeSend);
    if (normalized == NormalizeResult::PoolOverflow || copy.Size() < cmcEeprom::RadioRegionSize)
        return false;
    const int32_t end = GetWord(copy.Data(), pool::PoolEnd) | 0x7F;
    if (end < MemMap::CloneWriteFirst || end > RadioLast)
        return false;
    copy.SetByte(MemMap::HeaderRevision, record[inforecord::MapRevisionOffset]);
    range = {MemMap::CloneWriteFirst, end};
    return true;
}

std::vector<const char*> WriteConfirmations(const DocumentImages& document, bool previewed)
{
    std::vector<const char*> questions;
    if (document.current.GetByte(MemMap::ClonePassword) != 0)
        questions.push_back("GI_Mess_Confirm_CloneWriteClonePass");
    if (!previewed)
        questions.push_back("GI_Mess_Confirm_CloneWrite");
    return questions;
}

CloneCommands::CloneCommands(indCloneMan& manager, DocumentImages& document, CloneHost& host)
    : manager_(manager), document_(document), host_(host)
{
    manager_.SetInfoHook([this](dst_CDrv_Result& result) { OnInfo(result); });
    manager_.SetReadHook([this](dst_CDrv_Result& result) { OnRead(result); });
}

void CloneCommands::OnInfo(dst_CDrv_Result& result)
{
    if (result.model != model::ModelCode) {
        result.result = clonecode::WrongRadio;
        return;
    }
    reportedModel_ = result.model;
    reportedExtra_ = result.extra;
    const int extraLow = result.extra & 0xFF;
    if (extraLow != 0 && extraLow != (model::ExtraCode & 0xFF))
        result.result = clonecode::WrongRadio;
    // Only a whole record is kept: everything after reads fixed offsets of it.
    if (!IsInfoRecord(result.payload.Data(), result.payload.Length())) {
        result.result = clonecode::WrongRadio;
        return;
    }
    std::copy_n(result.payload.Data(), record_.size(), record_.begin());
    if (record_[inforecord::MapRevisionOffset] > 7)
        result.result = clonecode::UnsupportedRevision;
}

void CloneCommands::OnRead(dst_CDrv_Result& result)
{
    // A read-back is compared byte by byte instead: a bad byte is what it is looking for. A
    // backup keeps whatever the radio holds, so that writing it gives that back.
    if (chain_ == Chain::Verify || chain_ == Chain::Write)
        return;
    if (CheckImage(result.image, true) != 0)
        result.result = clonecode::ImageInvalid;
    else if (IsNewerData(result.image))
        result.result = clonecode::ImageNewer;
}

bool CloneCommands::StartInfo(Chain chain, Done done)
{
    if (manager_.IsBusy())
        return false;
    chain_ = chain;
    done_ = std::move(done);
    manager_.SetModel(model::ModelCode, 0);
    return manager_.Info([this](dst_CDrv_Result& result) { OnIdentified(result.result); });
}

void CloneCommands::Finish(FlowResult result)
{
    chain_ = Chain::None;
    ranges_.clear();
    Done done = std::move(done_);
    done_ = nullptr;
    if (done)
        done(result);
}

bool CloneCommands::Info(Done done)
{
    return StartInfo(Chain::Info, std::move(done));
}

bool CloneCommands::Read(Done done)
{
    return StartInfo(Chain::Read, std::move(done));
}

bool CloneCommands::Write(Done done)
{
    return StartWrite(document_, true, std::move(done));
}

bool CloneCommands::Restore(const DocumentImages& source, Done done)
{
    return StartWrite(source, false, std::move(done));
}

bool CloneCommands::StartWrite(const DocumentImages& source, bool check, Done done)
{
    if (manager_.IsBusy())
        return false;
    if (UsedInRange(source.current.Data(), 0, HeaderChannels - 1) <= 0) {
        ShowResult(OpResult::Refused("GI_AppMess_CloneErr_NoActualCh"));
        done(FlowResult::Refused());
        return true;
    }
    const std::optional<int> errors = check ? host_.CheckErrors() : std::nullopt;
    if (errors && *errors > 0) {
        ShowResult(OpResult::Refused("GI_Mess_DataError"));
        done(FlowResult::Refused());
        return true;
    }
    writing_ = &source;
    writeStep_ = WriteStep::Ask;
    sentRange_.reset();
    backup_.clear();
    return StartInfo(Chain::Write, std::move(done));
}

void CloneCommands::Cancel()
{
    manager_.Cancel();
}

bool CloneCommands::Verify(Done done)
{
    if (!sentRange_) {
        done(FlowResult::Refused());
        return true;
    }
    differences_.clear();
    unverified_.reset();
    return StartInfo(Chain::Verify, std::move(done));
}

void CloneCommands::OnIdentified(int result)
{
    if (result != clonecode::Success) {
        Finish(FlowResult::FromLink(result));
        return;
    }
    switch (chain_) {
    case Chain::Read:
    case Chain::Verify:
        OnReadIdentified();
        return;
    case Chain::Write:
        OnWriteIdentified();
        return;
    default:
        Finish(FlowResult::Done());
        return;
    }
}

// A radio locked by a clone password gets it with the next transfer, once the user gave one.
bool CloneCommands::Unlock(bool locked)
{
    if (!locked)
        return true;
    // A read-back follows a write that sent the password already: it is not asked again.
    if (chain_ != Chain::Verify && !host_.EnterClonePassword())
        return false;
    manager_.SetPasswordPending();
    return true;
}

void CloneCommands::OnReadIdentified()
{
    // The end comes from the radio: one outside its memory names no radio of this family. It is
    // judged before the password is asked for, which would otherwise stay pending for whatever
    // transfer comes next.
    const std::optional<int32_t> end = ReadRangeEnd(record_);
    if (!end) {
        ShowResult(OpResult::CloneLink(clonecode::WrongRadio, 0));
        Finish(FlowResult::FromLink(clonecode::WrongRadio));
        return;
    }
    const uint8_t flags = record_[inforecord::FlagsOffset];
    if (!Unlock((flags & PasswordLock) && !(flags & ReadOpen))) {
        Finish(FlowResult::Cancelled());
        return;
    }
    ranges_ = GetRanges(CloneReadRanges);
    ranges_.front().last = *end;
    manager_.SetImageSize(document_.current.Size());
    manager_.Read(ranges_, [this](dst_CDrv_Result& result) { OnReadDone(result); });
}

void CloneCommands::OnReadDone(dst_CDrv_Result& result)
{
    if (result.result != clonecode::Success) {
        Finish(FlowResult::FromLink(result.result));
        return;
    }
    if (chain_ == Chain::Verify) {
        CompareReadBack(result.image);
        if (!differences_.empty())
            Finish(FlowResult::VerifyMismatch());
        else
            Finish(unverified_ ? FlowResult::Unverified() : FlowResult::Done());
        return;
    }
    unread_ = TakeRadioRegion(document_, result.image, host_);
    Finish(FlowResult::Done());
}

void CloneCommands::CompareReadBack(const cmcEeprom& image)
{
    // Only what the read-back received can be compared; the rest of the written range is not
    // verified, which is not the same as different.
    const AddressRange sent = *sentRange_;
    const int32_t readLast = ranges_.front().last;
    const int32_t last = std::min(sent.last, readLast);
    if (sent.last > readLast)
        unverified_ = AddressRange{std::max(sent.first, readLast + 1), sent.last};
    for (int32_t address = sent.first; address <= last; ++address) {
        if (!image.IsValidAddress(address))
            break;
        const uint8_t sent = sent_.GetByte(address);
        const uint8_t read = image.GetByte(address);
        if (sent != read)
            differences_.push_back({address, sent, read});
    }
}

void CloneCommands::OnWriteIdentified()
{
    switch (writeStep_) {
    case WriteStep::Ask:
        for (const char* question : WriteConfirmations(*writing_, Previewing())) {
            if (!host_.Confirm(question)) {
                Finish(FlowResult::Cancelled());
                return;
            }
        }
        writeStep_ = WriteStep::Prepare;
        manager_.Info([this](dst_CDrv_Result& result) { OnIdentified(result.result); });
        return;
    case WriteStep::Prepare:
        PrepareWrite();
        return;
    case WriteStep::Send:
        // The password the backup read sent is sent again with the write.
        if (record_[inforecord::FlagsOffset] & PasswordLock)
            manager_.SetPasswordPending();
        SendWrite();
        return;
    }
}

void CloneCommands::PrepareWrite()
{
    // Prepared before the password is asked for: a copy that cannot be sent needs none.
    if (!PrepareWriteImage(*writing_, record_, sent_, writeRange_)) {
        ShowResult(OpResult::Refused("GI_AppMess_ChErr_Overflow"));
        Finish(FlowResult::Refused());
        return;
    }
    const std::optional<int32_t> radioEnd = ReadRangeEnd(record_);
    if (radioEnd && writeRange_.last > *radioEnd) {
        ShowResult(OpResult::Refused("GI_AppMess_CloneErr_RadioMemoryEnd"));
        Finish(FlowResult::Refused());
        return;
    }
    if (!Unlock(record_[inforecord::FlagsOffset] & PasswordLock)) {
        Finish(FlowResult::Cancelled());
        return;
    }
    writeStep_ = WriteStep::Send;
    if (backupFolder_.empty())
        SendWrite();
    else
        ReadBackup();
}

// The backup covers what a read of the radio covers, which is all that a write can change.
void CloneCommands::ReadBackup()
{
    ranges_ = GetRanges(CloneReadRanges);
    ranges_.front().last = ReadRangeEnd(record_).value_or(ranges_.front().last);
    manager_.SetImageSize(document_.current.Size());
    readingBackup_ = true;
    manager_.Read(ranges_, [this](dst_CDrv_Result& result) { OnBackupRead(result); });
}

void CloneCommands::OnBackupRead(dst_CDrv_Result& result)
{
    readingBackup_ = false;
    if (result.result != clonecode::Success) {
        Finish(FlowResult::FromLink(result.result));
        return;
    }
    const std::optional<std::string> saved = SaveBackup(backupFolder_, record_, result.image);
    if (!saved) {
        ShowResult(OpResult::Filled("GI_Mess_SafeWrite_BackupFailed", backupFolder_));
        Finish(FlowResult::Refused());
        return;
    }
    backup_ = *saved;
    if (Previewing() && !preview_({result.image, sent_, writeRange_})) {
        Finish(FlowResult::Cancelled());
        return;
    }
    manager_.Info([this](dst_CDrv_Result& info) { OnIdentified(info.result); });
}

// Only what the radio confirmed can be verified: the range is kept once the write succeeded.
void CloneCommands::SendWrite()
{
    ranges_ = {writeRange_};
    manager_.SetImageSize(sent_.Size());
    manager_.Write(sent_, ranges_, [this](dst_CDrv_Result& result) { OnWritten(result); });
}

void CloneCommands::OnWritten(dst_CDrv_Result& result)
{
    if (result.result == clonecode::Success) {
        sentRange_ = writeRange_;
        ShowResult(OpResult::Succeeded("GI_Mess_CloneWrite_Succeeded"));
    } else if (manager_.Transferred() > 0 && !backup_.empty()) {
        ShowResult(OpResult::Filled("GI_Mess_SafeWrite_PartlyWritten", backup_));
    }
    Finish(FlowResult::FromLink(result.result));
}
