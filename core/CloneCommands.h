#pragma once
// The controller's side of Clone Read, Clone Write and Clone Information: how the radio's
// answers are judged, how a read becomes the document and how the document is prepared for a
// write. Each command is a chain of clone manager operations; the questions on the way go to
// the host, which the GUI answers with dialogs and the command-line tool with flags and
// prompts. Messages go through the host's message function (ShowResult).
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/CloneInfoRecord.h"
#include "clone/dst_CDrv_Result.h"
#include "core/DocumentImages.h"
#include "core/FlowResult.h"
#include "model/AddressRange.h"

class indCloneMan;

// The questions a clone command asks on the way.
class CloneQuestions {
public:
    // An OK/Cancel question with the body of `key`; true for OK.
    virtual bool Confirm(const std::string& key) = 0;
    // The clone password entry: true when the user gave 1 to 16 characters and they are kept
    // where the clone manager takes the password from.
    virtual bool EnterClonePassword() = 0;
    // Cells the warning check marks as errors; nothing when no check can run.
    virtual std::optional<int> CheckErrors() = 0;

protected:
    ~CloneQuestions() = default;
};

// What the commands need of their host: the questions, and the model change a read can bring.
class CloneHost : public ModelHost, public CloneQuestions {
protected:
    ~CloneHost() = default;
};

// An address whose byte read back differs from the byte written.
struct VerifyDifference {
    int32_t address;
    uint8_t sent;
    uint8_t read;
};

using InfoRecordBytes = std::array<uint8_t, inforecord::Length>;

// Where a read ends by the radio's information record; nothing when that end lies outside the
// radio region.
std::optional<int32_t> ReadRangeEnd(const InfoRecordBytes& record);

// A copy of the current image ready for the radio and the range it is written over: BeforeWrite,
// NormalizeImage for sending, the range end from the pool end word with its low 7 bits set,
// the map revision byte from the information record. False when the pool overflowed or its end
// lies outside the written part of the radio region: such a copy must not be sent.
bool PrepareWriteImage(const DocumentImages& document, const InfoRecordBytes& record,
                       cmcEeprom& copy, AddressRange& range);

// The overlay keys of the questions a write of the document asks, in order, once the radio has
// answered: whether to send data that sets a clone password, then whether to overwrite the radio,
// unless a preview of the changes asks that instead. A host that cannot ask while radios wait
// asks them beforehand.
std::vector<const char*> WriteConfirmations(const DocumentImages& document, bool previewed = false);

// What a write is about to change: the radio's memory as the backup read found it, and the copy
// about to be sent over `range`.
struct PendingWrite {
    const cmcEeprom& radio;
    const cmcEeprom& sent;
    AddressRange range;
};

class CloneCommands {
public:
    // Called once when a command's chain ends.
    using Done = std::function<void(FlowResult result)>;
    // Shows what a write changes and answers whether to send it.
    using Preview = std::function<bool(const PendingWrite& write)>;

    // Installs the information and read hooks in the manager, which must outlive this object,
    // as must the document and the host.
    CloneCommands(indCloneMan& manager, DocumentImages& document, CloneHost& host);
    CloneCommands(const CloneCommands&) = delete;
    CloneCommands& operator=(const CloneCommands&) = delete;

    // Each returns false and does nothing while the clone manager is busy. The GUI asks about
    // unsaved changes and finishes the edit in progress before calling them, and on success
    // opens the information window, marks the read document modified and untitled, or closes
    // the sheet after a write.
    bool Info(Done done);
    // On success the document holds the radio's memory (TakeRadioRegion); UnreadLists says
    // which of its lists could not be read.
    bool Read(Done done);
    // Refused at once (false is not returned then: done runs with Refused) when no
    // memory channel is in use or the warning check finds errors; refused before anything is
    // sent when the data would end past the last address the radio reports, since the radio
    // has no memory there to keep it. With a backup folder set, the radio's memory is read
    // and saved there first (LastBackup); a backup that cannot be read or saved sends nothing.
    // A write that fails once data went out says that the radio is partly written and which
    // backup restores it.
    bool Write(Done done);
    // Writes `source` as Write writes the document, without the warning check: a backup goes
    // back to the radio as it was kept. `source` must outlive the chain.
    bool Restore(const DocumentImages& source, Done done);
    // Reads the radio back after a successful write and compares every written address the
    // read-back received; the differences and the written range it did not reach are kept.
    // Done runs at once with Refused when no write succeeded.
    bool Verify(Done done);

    // Stops the chain running at the next block boundary of its transfer; it ends Cancelled. A
    // cancelled read leaves the document as it was; a cancelled write that sent data says so
    // as any failed write does.
    void Cancel();
    // True while a write chain runs, whose cancel leaves the radio partly written.
    bool IsWriting() const { return chain_ == Chain::Write; }
    // True while a write reads the radio's memory for its backup.
    bool ReadingBackup() const { return readingBackup_; }

    // Where a write keeps the radio's memory before sending; empty: no backup.
    void SetBackupFolder(std::string folder) { backupFolder_ = std::move(folder); }
    // With a preview, a write that reads a backup shows it the changes once the backup is saved,
    // instead of asking whether to overwrite the radio; refused, nothing is sent and the write
    // ends Cancelled. Without a backup read there is nothing to compare: the question stays.
    void SetPreview(Preview preview) { preview_ = std::move(preview); }
    // The backup the last write took; empty when it took none.
    const std::string& LastBackup() const { return backup_; }

    // The record of the last accepted information exchange.
    const InfoRecordBytes& InfoRecord() const { return record_; }
    int ReportedModel() const { return reportedModel_; }
    int ReportedExtra() const { return reportedExtra_; }
    const std::vector<VerifyDifference>& Differences() const { return differences_; }
    // What the last read could not unpack of the radio's lists.
    const UnpackReport& UnreadLists() const { return unread_; }
    // The written addresses past the end of the last read-back; nothing when it reached them all.
    std::optional<AddressRange> Unverified() const { return unverified_; }

    // The clone manager's hooks.
    void OnInfo(dst_CDrv_Result& result);
    void OnRead(dst_CDrv_Result& result);

private:
    enum class Chain { None, Info, Read, Write, Verify };
    // A write asks, then prepares the data (and reads the backup), then sends it: each step
    // after an information exchange of its own.
    enum class WriteStep { Ask, Prepare, Send };

    bool StartInfo(Chain chain, Done done);
    bool StartWrite(const DocumentImages& source, bool check, Done done);
    bool Previewing() const { return preview_ && !backupFolder_.empty(); }
    void Finish(FlowResult result);
    void OnIdentified(int result);
    void OnReadIdentified();
    void OnWriteIdentified();
    bool Unlock(bool locked);
    void OnReadDone(dst_CDrv_Result& result);
    void CompareReadBack(const cmcEeprom& image);
    void PrepareWrite();
    void ReadBackup();
    void OnBackupRead(dst_CDrv_Result& result);
    void SendWrite();
    void OnWritten(dst_CDrv_Result& result);

    indCloneMan& manager_;
    DocumentImages& document_;
    CloneHost& host_;
    Chain chain_ = Chain::None;
    Done done_;
    WriteStep writeStep_ = WriteStep::Ask;
    AddressRange writeRange_{};
    const DocumentImages* writing_ = nullptr; // what the write chain sends
    std::string backupFolder_;
    Preview preview_;
    std::string backup_;
    bool readingBackup_ = false;
    InfoRecordBytes record_{};
    int reportedModel_ = 0;
    int reportedExtra_ = 0;
    std::vector<AddressRange> ranges_;       // the list of the transfer in progress
    cmcEeprom sent_;                         // the copy the last write sent
    std::optional<AddressRange> sentRange_; // nothing until a write succeeds
    std::vector<VerifyDifference> differences_;
    std::optional<AddressRange> unverified_;
    UnpackReport unread_;
};
