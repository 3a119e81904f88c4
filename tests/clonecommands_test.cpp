// The clone commands' chains against the test radio on the simulated cable: how the radio's
// answers are judged, the clone password, how a read becomes the document, how the document is
// prepared for a write, and the read-back.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>

#include "clone/indCloneMan.h"
#include "core/CloneCommands.h"
#include "core/DocumentImages.h"
#include "model/BankQueries.h"
#include "model/ImageBytes.h"
#include "model/ImageChecks.h"
#include "model/ImagePacking.h"
#include "model/MemoryMap.h"
#include "model/InitialImage.h"
#include "model/PoolBlocks.h"
#include "support/CloneRig.h"
#include "support/FlowResultPrint.h"
#include "support/DocumentHosts.h"
#include "support/FakeClonePort.h"
#include "support/MessageCapture.h"
#include "support/TempFolder.h"
#include "support/TestOverlay.h"

namespace {

constexpr int RIva446 = 3;

// Each test starts with the document holding test defaults for model 0 and the simulated radio
// holding a freshly built initial image for RIva446. A read can therefore be seen to replace both
// the document's model and its bytes.
class CloneCommandsTest : public ::testing::Test {
protected:
    CloneCommandsTest()
    {
        // Model 0 differs from RIva446, so ReadMakesTheRadioTheDocument can tell that the model
        // came from the radio.
        LoadTestDefaults(document, 0);
        cmcEeprom image;
        // The image is sized before BuildInitialImage fills it; SetRadio later copies
        // TestRadio::MemorySize bytes out of it.
        image.Resize(cmcEeprom::ImageSize);
        BuildInitialImage(image, RIva446);
        SetRadio(image);
    }

    void SetRadio(const cmcEeprom& image)
    {
        // Only the first TestRadio::MemorySize bytes are copied, so the image must be at least
        // that long; Resize to cmcEeprom::ImageSize comes before each call.
        std::memcpy(radio.Memory().data(), image.Data(), TestRadio::MemorySize);
    }

    // Runs a chain to its end and returns its final code.
    FlowResult Run(bool (CloneCommands::*command)(CloneCommands::Done))
    {
        // Adapts a member pointer such as &CloneCommands::Read to the start function RunChain
        // takes, moving the done callback into the command.
        return RunChain([&](CloneCommands::Done done) { return (commands.*command)(std::move(done)); });
    }
    FlowResult RunChain(const std::function<bool(CloneCommands::Done)>& start)
    {
        // Link code 99 is a value no case expects, so a chain that never reports back leaves a
        // result that fails any comparison, as well as a false `finished`.
        FlowResult result = FlowResult::FromLink(99);
        bool finished = false;
        // The start call returns whether the chain was accepted; the done callback only records
        // the final code and marks the chain finished.
        EXPECT_TRUE(start([&](FlowResult ended) {
            result = ended;
            finished = true;
        }));
        // The chain runs asynchronously over the fake port, so the manual clock is driven until
        // done has fired; the result is not ready when start returns.
        RunWhile(time, [&] { return !finished; });
        EXPECT_TRUE(finished);
        return result;
    }

    // The radio's information record as the information hook gets it, changed by `change` first.
    void ChangeReportedRecord(const std::function<void(uint8_t* record)>& change)
    {
        // Replaces the manager's information hook for the rest of the test. The record is edited
        // in place and then passed to commands.OnInfo, so CloneCommands judges the changed bytes
        // as if the radio had sent them.
        manager.SetInfoHook([this, change](dst_CDrv_Result& result) {
            change(result.payload.Data());
            commands.OnInfo(result);
        });
    }

    // radio.Written() holds one flag per address, so this is the number of distinct addresses the
    // radio stored during the test.
    int WrittenCount() const { return static_cast<int>(std::count(radio.Written().begin(), radio.Written().end(), true)); }

    std::vector<std::string> Texts() const
    {
        // Only the texts are kept, in the order shown, so they can be compared with message bodies
        // taken from language.store().
        std::vector<std::string> texts;
        for (const auto& shown : messages.shown)
            texts.push_back(shown.text);
        return texts;
    }

    // Members are built in declaration order. manager's factories capture radio and link, host
    // takes document and link, and commands takes manager, document and host, so each must stay
    // below what it uses.
    ManualTime time;
    ScopedLanguage language;
    MessageCapture messages;
    TestRadio radio;
    // Both manager and host read these settings; manager's second factory returns the current
    // value at each call, so later changes reach it.
    CloneLinkSettings link{1, false, ""};
    // Each call of the port factory makes a fresh FakeClonePort bound to the one test radio, so
    // every transfer talks to the same memory.
    indCloneMan manager{[this] { return std::make_unique<FakeClonePort>(radio); }, [this] { return link; }};
    DocumentImages document;
    TestCloneHost host{document, link};
    CloneCommands commands{manager, document, host};
};

TEST_F(CloneCommandsTest, ReadMakesTheRadioTheDocument)
{
    // A read of an open radio is expected to finish without a message and without any password
    // entry.
    ASSERT_EQ(Run(&CloneCommands::Read), FlowResult::Done());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(document.modelType, RIva446) << "the model follows the radio";
    EXPECT_EQ(std::memcmp(document.current.Data(), radio.Memory().data(), TestRadio::MemorySize), 0);
    // The initial image built for RIva446 gives a UsedTotal of 16, so the read document must
    // report the same count.
    EXPECT_EQ(UsedTotal(document.current.Data()), 16);
    EXPECT_EQ(host.passwordEntries, 0);
}

// A radio whose directory claims more entries than its memory holds still reads, and says so.
TEST_F(CloneCommandsTest, ReadTellsWhichListsItCouldNotUnpack)
{
    // Before any read, UnreadLists reports nothing lost.
    EXPECT_TRUE(commands.UnreadLists().Complete());
    // A directory count of 0xFFFF claims more entries than the memory can hold. The read still
    // ends Done, but lostEntries becomes positive.
    SetWord(radio.Memory().data(), pool::DirCount, 0xFFFF);
    ASSERT_EQ(Run(&CloneCommands::Read), FlowResult::Done());
    EXPECT_GT(commands.UnreadLists().lostEntries, 0);
}

TEST_F(CloneCommandsTest, LockedRadioIsReadWithThePasswordOrNotAtAll)
{
    // From here on the test radio demands this password for reads.
    radio.SetPassword("K3y!");
    cmcEeprom before;
    before.Assign(document.current);

    // host.password has not been set yet, so the entry ends the chain as Cancelled and the
    // document keeps its bytes.
    EXPECT_EQ(Run(&CloneCommands::Read), FlowResult::Cancelled());
    EXPECT_TRUE(messages.shown.empty()) << "a cancelled password entry is no error";
    EXPECT_TRUE(document.current.Equals(before));

    host.password = "K3y!";
    EXPECT_EQ(Run(&CloneCommands::Read), FlowResult::Done());
    // The count covers both reads: the cancelled entry and the accepted one.
    EXPECT_EQ(host.passwordEntries, 2);
    EXPECT_EQ(UsedTotal(document.current.Data()), 16);
}

// Bit 3 of byte 53 locks the radio; bit 4 with it still lets anybody read, never write.
TEST_F(CloneCommandsTest, PasswordIsAskedByTheLockBitsOfTheRecord)
{
    // The radio has no password here; only the flags byte of the reported record decides whether
    // an entry is asked for. When an entry is asked, host answers "pw".
    host.password = "pw";
    const struct {
        const char* name;
        uint8_t flags;
        int readEntries;
        int writeEntries;
    } cases[] = {
        {"open radio", 0x00, 0, 0},
        {"locked", 0x08, 1, 1},
        {"locked, reads open", 0x18, 0, 1},
        {"reads open without a lock", 0x10, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every record reported in this case gets only its flags byte replaced. In the cases
        // above, 0x18 sets bits 3 and 4 and gives one entry for the write only, while 0x10 alone
        // gives none.
        ChangeReportedRecord([&c](uint8_t* record) { record[inforecord::FlagsOffset] = c.flags; });
        // Counts are reset before each run so the read and the write are checked separately.
        host.passwordEntries = 0;
        ASSERT_EQ(Run(&CloneCommands::Read), FlowResult::Done());
        EXPECT_EQ(host.passwordEntries, c.readEntries);
        host.passwordEntries = 0;
        ASSERT_EQ(Run(&CloneCommands::Write), FlowResult::Done());
        EXPECT_EQ(host.passwordEntries, c.writeEntries);
    }
}

// A last address outside the radio's memory is refused before anything else is asked, and leaves
// no password pending for the next transfer.
TEST_F(CloneCommandsTest, ReadOfARadioReportingAnImpossibleEndIsRefusedFirst)
{
    radio.SetPassword("pw");
    host.password = "pw";
    // "7D80" is one past the highest last address ReadRangeEnd accepts, so the chain ends with
    // WrongRadio before the locked radio's password is asked.
    ChangeReportedRecord([](uint8_t* record) { std::memcpy(record + inforecord::LastAddressOffset, "7D80", 4); });
    cmcEeprom before;
    before.Assign(document.current);

    EXPECT_EQ(Run(&CloneCommands::Read), FlowResult::FromLink(clonecode::WrongRadio));
    EXPECT_EQ(host.passwordEntries, 0);
    // The refusal must also leave the manager with no password waiting for the next transfer.
    EXPECT_FALSE(manager.IsPasswordPending());
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(document.current.Equals(before));
}

// Each case builds a fresh image, spoils it one way and puts it in the radio. The read must end
// with the case's code, show exactly one message and leave the document as it was.
TEST_F(CloneCommandsTest, ReadOfDataThatFailsTheChecks)
{
    const struct {
        const char* name;
        void (*change)(cmcEeprom&);
        int code;
    } cases[] = {
        {"signature missing", [](cmcEeprom& image) { std::memset(image.Data() + 0x0200, 0, 8); }, 15},
        {"pool end past the signature", [](cmcEeprom& image) { SetWord(image.Data(), 0x0212, 0x7000); }, 15},
        {"newer data", [](cmcEeprom& image) {
             // The byte at 0xBFB0 is edited in the unpacked layout and the image is packed again
             // for RIva446, so the change reaches the radio in packed form.
             Unpack(image);
             image.Data()[0xBFB0] = 2;
             Pack(image, RIva446);
         }, 16},
    };
    cmcEeprom before;
    before.Assign(document.current);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cmcEeprom image;
        image.Resize(cmcEeprom::ImageSize);
        BuildInitialImage(image, RIva446);
        c.change(image);
        SetRadio(image);
        // Messages are cleared per case so each run's count starts at zero.
        messages.shown.clear();
        EXPECT_EQ(Run(&CloneCommands::Read), FlowResult::FromLink(c.code));
        EXPECT_EQ(messages.shown.size(), 1u);
        EXPECT_TRUE(document.current.Equals(before));
    }
}

// The information hook on records as a radio could report them.
TEST_F(CloneCommandsTest, InformationHookJudgesTheRadio)
{
    // Each case starts from a copy of the test radio's own record.
    const std::vector<uint8_t> good = radio.InfoRecord();
    const struct {
        const char* name;
        int model;
        int extra;
        int length;
        int offset; // a byte to change, -1 none
        uint8_t value;
        int code;
        bool kept;
    } cases[] = {
        {"this family", 0x5064, 0x0002, 78, -1, 0, 0, true},
        {"no variant given", 0x5064, 0x0000, 78, -1, 0, 0, true},
        {"variant in the low byte", 0x5064, 0x0102, 78, -1, 0, 0, true},
        {"another variant", 0x5064, 0x0005, 78, -1, 0, 11, true},
        {"another model", 0x5065, 0x0002, 78, -1, 0, 11, false},
        {"short record", 0x5064, 0x0002, 77, -1, 0, 11, false},
        {"wrong length byte", 0x5064, 0x0002, 78, 0, 77, 11, false},
        {"map revision 7", 0x5064, 0x0002, 78, 35, 7, 0, true},
        {"map revision 8", 0x5064, 0x0002, 78, 35, 8, 14, true},
        {"another variant and revision 8", 0x5064, 0x0005, 78, 35, 8, 14, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> record = good;
        if (c.offset >= 0)
            record[c.offset] = c.value;
        // Byte 34 acts as a marker: afterwards, commands.InfoRecord()[34] equals 0x45 only if
        // OnInfo kept this record. A refused record must leave the previous one untouched.
        record[34] = 0x45; // marks the record as this one
        dst_CDrv_Result result;
        result.operation = cloneop::Info;
        result.result = 0;
        result.model = c.model;
        result.extra = c.extra;
        // c.length bytes are taken, so 77 drops the last byte. An extra of 0x0102 is accepted like
        // 0x0002, while 0x0005 or map revision 8 at offset 35 sets a code but the record is still
        // kept.
        result.payload.Assign(record.data(), c.length);
        const InfoRecordBytes previous = commands.InfoRecord();
        commands.OnInfo(result);
        EXPECT_EQ(result.result, c.code);
        EXPECT_EQ(commands.InfoRecord()[34] == 0x45, c.kept);
        if (!c.kept) {
            EXPECT_EQ(commands.InfoRecord(), previous);
        }
        // Clear the mark for the next case.
        InfoRecordBytes& kept = const_cast<InfoRecordBytes&>(commands.InfoRecord());
        kept[34] = 0;
    }
}

// ReadRangeEnd reads four hex characters and forces the low nibble to F. "7D75" gives 0x7D7F and
// "0000" gives 0x000F; lowercase is read as well. Any end above 0x7D7F, such as "7D80", "8000" or
// "FFFF", gives no value.
TEST(ReadRangeEnd, LastAddressRoundedToItsBlockAndKeptInsideTheRadio)
{
    const struct {
        const char* text;
        std::optional<int32_t> end;
    } cases[] = {
        {"7D7F", 0x7D7F}, {"7D75", 0x7D7F}, {"7d70", 0x7D7F}, {"0000", 0x000F}, {"12G4", 0x120F},
        {"7D80", std::nullopt}, {"FFFF", std::nullopt}, {"8000", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The record is zeroed, so only the four address characters vary between cases.
        InfoRecordBytes record{};
        std::memcpy(record.data() + inforecord::LastAddressOffset, c.text, 4);
        EXPECT_EQ(ReadRangeEnd(record), c.end);
    }
}

// PrepareWriteImage fills a separate copy and the address range from the document and a record.
// The range starts at 0x0200 and ends at the pool-end word at 0x0212 ORed with 0x7F, for example
// 0x1234 becomes 0x127F.
TEST_F(CloneCommandsTest, WritePreparesTheCopyForTheRadio)
{
    ASSERT_EQ(Run(&CloneCommands::Read), FlowResult::Done());
    cmcEeprom before;
    before.Assign(document.current);
    InfoRecordBytes record{};
    // Only the map-revision byte is set, so the check below shows that it lands at 0x0208 of the
    // copy.
    record[inforecord::MapRevisionOffset] = 5;

    cmcEeprom copy;
    AddressRange range{};
    ASSERT_TRUE(PrepareWriteImage(document, record, copy, range));
    EXPECT_TRUE(document.current.Equals(before)) << "the document itself is not touched";
    EXPECT_EQ(range.first, 0x0200);
    const int poolEnd = GetWord(copy.Data(), 0x0212);
    EXPECT_EQ(range.last, poolEnd | 0x7F);
    EXPECT_GE(range.last, poolEnd);
    EXPECT_EQ(copy.GetByte(0x0208), 5);
    // CheckImage on the prepared copy must report 0, the value the read checks treat as passing.
    EXPECT_EQ(CheckImage(copy, true), 0);
}

TEST_F(CloneCommandsTest, WriteSendsThePreparedCopyAfterBothExchanges)
{
    ASSERT_EQ(Run(&CloneCommands::Read), FlowResult::Done());
    // Filling the radio with 0xEE makes any address the write did not reach visible afterwards.
    radio.Memory().assign(TestRadio::MemorySize, 0xEE);
    const int requests = radio.Requests();

    ASSERT_EQ(Run(&CloneCommands::Write), FlowResult::Done());
    // Three requests: two information exchanges, then the write itself.
    EXPECT_EQ(radio.Requests() - requests, 3) << "two information exchanges, then the write";
    EXPECT_EQ(host.asked, std::vector<std::string>{"GI_Mess_Confirm_CloneWrite"});
    EXPECT_EQ(Texts(), std::vector<std::string>{language.store().Body("GI_Mess_CloneWrite_Succeeded")});

    cmcEeprom expected;
    AddressRange range{};
    ASSERT_TRUE(PrepareWriteImage(document, commands.InfoRecord(), expected, range));
    // Every address from first to last is stored exactly once, and nothing outside that range.
    EXPECT_EQ(WrittenCount(), range.last - range.first + 1);
    EXPECT_EQ(std::memcmp(radio.Memory().data() + range.first, expected.Data() + range.first,
                          range.last - range.first + 1),
              0);
    // The written byte 0x0208 carries the radio's own map revision, byte 35 of the information
    // record it reported.
    EXPECT_EQ(radio.Memory()[0x0208], radio.InfoRecord()[35]);
    EXPECT_EQ(radio.Memory()[0x0100], 0xEE) << "the header below 0x0200 is never written";
    // The byte just past range.last stays 0xEE, so the write stops at the rounded pool end.
    EXPECT_EQ(radio.Memory()[range.last + 1], 0xEE);
}

TEST_F(CloneCommandsTest, WriteAsksAboutTheClonePasswordItSetsAndStopsOnCancel)
{
    ASSERT_EQ(Run(&CloneCommands::Read), FlowResult::Done());
    // With this byte set, Write asks the clone-password question before the write question.
    document.current.SetByte(0xBA1E, 1);

    const struct {
        const char* name;
        std::deque<bool> answers;
        std::vector<std::string> asked;
    } cases[] = {
        {"cancel the password question", {false}, {"GI_Mess_Confirm_CloneWriteClonePass"}},
        {"cancel the write question", {true, false},
         {"GI_Mess_Confirm_CloneWriteClonePass", "GI_Mess_Confirm_CloneWrite"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.asked.clear();
        // host takes its answers from this queue in order: the first case stops at the first
        // question, the second accepts it and stops at the second.
        host.answers = c.answers;
        EXPECT_EQ(Run(&CloneCommands::Write), FlowResult::Cancelled());
        EXPECT_EQ(host.asked, c.asked);
        EXPECT_EQ(WrittenCount(), 0);
        EXPECT_TRUE(messages.shown.empty());
    }
}

TEST_F(CloneCommandsTest, WriteToALockedRadioAsksForThePasswordEvenWhenReadsAreOpen)
{
    ASSERT_EQ(Run(&CloneCommands::Read), FlowResult::Done());
    // The radio is locked only after the read, so the write must ask for the password itself,
    // once.
    radio.SetPassword("pw");
    host.password = "pw";
    ASSERT_EQ(Run(&CloneCommands::Write), FlowResult::Done());
    EXPECT_EQ(host.passwordEntries, 1);
    EXPECT_GT(WrittenCount(), 0);
}

TEST_F(CloneCommandsTest, DocumentsThatCannotBeWrittenAreRefusedBeforeTheRadio)
{
    // The cases run in order and share the fixture. The first has errors but no channel in use and
    // gets the channel message. The second reads the radio's channels, so the same errors now give
    // the data-error message. The third clears the errors and overfills the pool.
    const struct {
        const char* name;
        std::function<void()> prepare;
        const char* key;
    } cases[] = {
        // Checked first: errors in the settings do not matter without a channel.
        {"no channel in use", [this] { host.errors = 2; }, "GI_AppMess_CloneErr_NoActualCh"},
        {"errors in the settings", [this] { Run(&CloneCommands::Read); }, "GI_Mess_DataError"},
        {"pool overflow",
         [this] {
             host.errors = 0;
             Run(&CloneCommands::Read);
             // Eight banks of 30 plus 100 aliases push the pool past what it can hold.
             for (int bank = 0; bank < 8; ++bank)
                 SetBankSize(document.current.Data(), bank, 30);
             SetAliasCount(document.current.Data(), 100);
         },
         "GI_AppMess_ChErr_Overflow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        const int requests = radio.Requests();
        messages.shown.clear();
        EXPECT_EQ(Run(&CloneCommands::Write), FlowResult::Refused());
        EXPECT_EQ(Texts(), std::vector<std::string>{language.store().Body(c.key)});
        EXPECT_EQ(WrittenCount(), 0);
        // Only the overflow case is left out of the check that the radio was never asked.
        if (std::string(c.key) != "GI_AppMess_ChErr_Overflow") {
            EXPECT_EQ(radio.Requests(), requests) << "the radio is not even asked";
        }
    }
}

TEST_F(CloneCommandsTest, VerifyComparesEveryWrittenAddress)
{
    // Verify needs a completed write to compare against, so it is refused at first.
    EXPECT_EQ(Run(&CloneCommands::Verify), FlowResult::Refused()) << "nothing written yet";
    ASSERT_EQ(Run(&CloneCommands::Read), FlowResult::Done());
    radio.SetPassword("pw");
    host.password = "pw";

    ASSERT_EQ(Run(&CloneCommands::Write), FlowResult::Done());
    EXPECT_EQ(Run(&CloneCommands::Verify), FlowResult::Done());
    EXPECT_TRUE(commands.Differences().empty());

    // The fault affects writes made after it is set. The single difference found is at 0x0200, the
    // first written address, and its byte reads back as the complement of the one sent.
    radio.SetFault(TestRadio::Fault::CorruptStoredByte);
    ASSERT_EQ(Run(&CloneCommands::Write), FlowResult::Done());
    EXPECT_EQ(Run(&CloneCommands::Verify), FlowResult::VerifyMismatch());
    ASSERT_EQ(commands.Differences().size(), 1u);
    const VerifyDifference& d = commands.Differences()[0];
    EXPECT_EQ(d.address, 0x0200);
    EXPECT_EQ(d.read, static_cast<uint8_t>(~d.sent));
}

// The radio reports a memory that ends inside the written range when it is read back: the
// addresses it never sent are not differences, they are unverified.
TEST_F(CloneCommandsTest, VerifyComparesOnlyTheAddressesTheReadBackReceived)
{
    ASSERT_EQ(Run(&CloneCommands::Read), FlowResult::Done());
    ASSERT_EQ(Run(&CloneCommands::Write), FlowResult::Done());
    // The reverse search finds the last true flag; base() points one past it, so subtracting begin
    // and 1 gives its address. A last true flag at 0x1A7F gives base() minus begin as 0x1A80, then
    // 0x1A7F.
    const auto lastWritten = static_cast<int>(std::find(radio.Written().rbegin(), radio.Written().rend(), true).base() -
                                              radio.Written().begin()) - 1;
    // The written range must reach past 0x1000, or the shortened read-back below would cover all
    // of it.
    ASSERT_GT(lastWritten, 0x1000);
    // 0x0FF7 is rounded by ReadRangeEnd to 0x0FFF, so the read-back stops there and the unverified
    // part runs from 0x1000 to lastWritten.
    radio.SetLastAddress(0x0FF7);

    EXPECT_EQ(Run(&CloneCommands::Verify), FlowResult::Unverified());
    EXPECT_TRUE(commands.Differences().empty());
    ASSERT_TRUE(commands.Unverified());
    EXPECT_EQ(commands.Unverified()->first, 0x1000);
    EXPECT_EQ(commands.Unverified()->last, lastWritten);

    radio.SetFault(TestRadio::Fault::CorruptStoredByte);
    // The full last address is restored for the write, which is refused when its range ends past
    // the radio's reported end; only the read-back is shortened again.
    radio.SetLastAddress(0x7D7F);
    ASSERT_EQ(Run(&CloneCommands::Write), FlowResult::Done());
    radio.SetLastAddress(0x0FFF);
    EXPECT_EQ(Run(&CloneCommands::Verify), FlowResult::VerifyMismatch()) << "a difference outweighs the unread rest";
    ASSERT_EQ(commands.Differences().size(), 1u);
    EXPECT_EQ(commands.Differences()[0].address, 0x0200);
    EXPECT_TRUE(commands.Unverified());

    radio.SetLastAddress(0x7D7F);
    // With the whole memory read back, the one corrupted byte remains the only difference and
    // nothing is left unverified.
    EXPECT_EQ(Run(&CloneCommands::Verify), FlowResult::VerifyMismatch());
    EXPECT_FALSE(commands.Unverified()) << "a whole read-back leaves nothing unverified";
}

// Data that reaches past the last address the radio reports has nowhere to go in that radio.
TEST_F(CloneCommandsTest, WriteEndingPastTheRadiosLastAddressIsRefusedBeforeSending)
{
    ASSERT_EQ(Run(&CloneCommands::Read), FlowResult::Done());
    // 0x0FFF ends before the pool's written range, so the write is refused before any byte is
    // sent.
    radio.SetLastAddress(0x0FFF);
    messages.shown.clear();

    EXPECT_EQ(Run(&CloneCommands::Write), FlowResult::Refused());
    EXPECT_EQ(Texts(), std::vector<std::string>{language.store().Body("GI_AppMess_CloneErr_RadioMemoryEnd")});
    EXPECT_EQ(WrittenCount(), 0);
    EXPECT_EQ(Run(&CloneCommands::Verify), FlowResult::Refused()) << "nothing was written to verify";
}

// With a backup read, the preview is shown the radio's memory and the copy about to be sent, and
// it decides instead of the question; refused, the radio gets nothing after the backup read.
TEST_F(CloneCommandsTest, APreviewAfterTheBackupReadDecidesInsteadOfTheWriteQuestion)
{
    ASSERT_EQ(Run(&CloneCommands::Read), FlowResult::Done());
    // The timer byte is changed so the document differs from the radio being written.
    document.current.SetByte(MemMap::TimeOutTimer, 90);
    const struct {
        const char* name;
        bool backup;
        bool answer;
        FlowResult result;
        int previews;
        std::vector<std::string> asked;
        // Three requests in the refused-preview case and in the no-backup case, five when the
        // accepted preview goes on to write.
        int requests; // what reached the radio
    } cases[] = {
        // First, while nothing was written yet.
        {"preview refused", true, false, FlowResult::Cancelled(), 1, {}, 3},
        {"preview accepted", true, true, FlowResult::Done(), 1, {}, 5},
        {"no backup, nothing to preview", false, false, FlowResult::Done(), 0, {"GI_Mess_Confirm_CloneWrite"}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder backups;
        // The radio memory is captured per case, because an accepted case changes it for the next
        // one; the preview must receive exactly these bytes as write.radio.
        const std::vector<uint8_t> before = radio.Memory();
        host.asked.clear();
        messages.shown.clear();
        int previews = 0;
        // An empty folder turns the backup read off, and then the preview is never called and the
        // write question is asked instead.
        commands.SetBackupFolder(c.backup ? backups.Path() : std::string());
        commands.SetPreview([&](const PendingWrite& write) {
            ++previews;
            EXPECT_EQ(std::memcmp(write.radio.Data(), before.data(), TestRadio::MemorySize), 0);
            cmcEeprom expected;
            AddressRange range{};
            EXPECT_TRUE(PrepareWriteImage(document, commands.InfoRecord(), expected, range));
            EXPECT_EQ(write.range.first, range.first);
            EXPECT_EQ(write.range.last, range.last);
            EXPECT_TRUE(write.sent.Equals(expected));
            return c.answer;
        });
        const int requests = radio.Requests();
        EXPECT_EQ(Run(&CloneCommands::Write), c.result);
        EXPECT_EQ(previews, c.previews);
        EXPECT_EQ(host.asked, c.asked);
        EXPECT_EQ(radio.Requests() - requests, c.requests);
        // When backups are on, each case leaves exactly one file in its own fresh folder.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(backups.Path()), {}), c.backup ? 1 : 0);
        if (c.result == FlowResult::Cancelled()) {
            EXPECT_TRUE(messages.shown.empty()) << "a refused preview is no error";
            EXPECT_EQ(WrittenCount(), 0);
        }
    }
}

// A restore writes the backup it is given, as it was kept, and leaves the document alone.
TEST_F(CloneCommandsTest, RestoreWritesTheImagesGivenWithoutTheWarningCheck)
{
    ASSERT_EQ(Run(&CloneCommands::Read), FlowResult::Done());
    DocumentImages backup;
    // The backup starts from test defaults for the same model and takes the radio region of the
    // read document, then differs in the timer byte.
    LoadTestDefaults(backup, document.modelType);
    TestCloneHost backupHost(backup, link);
    TakeRadioRegion(backup, document.current, backupHost);
    backup.current.SetByte(MemMap::TimeOutTimer, 90);
    cmcEeprom before;
    before.Assign(document.current);
    // Errors on the host refuse an ordinary Write, while Restore of the backup still sends it
    // unchanged and leaves the document alone.
    host.errors = 3;

    EXPECT_EQ(Run(&CloneCommands::Write), FlowResult::Refused()) << "the document's errors stop its write";
    EXPECT_EQ(RunChain([&](CloneCommands::Done done) { return commands.Restore(backup, std::move(done)); }),
              FlowResult::Done());
    cmcEeprom expected;
    AddressRange range{};
    ASSERT_TRUE(PrepareWriteImage(backup, commands.InfoRecord(), expected, range));
    EXPECT_EQ(std::memcmp(radio.Memory().data() + range.first, expected.Data() + range.first,
                          range.last - range.first + 1),
              0);
    EXPECT_TRUE(document.current.Equals(before));
    // Verify after a restore compares the bytes the restore sent, not the document.
    EXPECT_EQ(Run(&CloneCommands::Verify), FlowResult::Done()) << "the read-back compares what the restore sent";
}

// A second Write while one sends its data is refused and leaves the running one as it was: it
// still names its backup and is verified as written.
TEST_F(CloneCommandsTest, AWriteWhileAnotherRunsIsRefusedAndChangesNothing)
{
    ASSERT_EQ(Run(&CloneCommands::Read), FlowResult::Done());
    TempFolder backups;
    commands.SetBackupFolder(backups.Path());
    FlowResult first = FlowResult::FromLink(99);
    FlowResult second = FlowResult::FromLink(99);
    bool finished = false;
    ASSERT_TRUE(commands.Write([&](FlowResult ended) {
        first = ended;
        finished = true;
    }));
    // The clock is driven only until the first address is stored, so the first write is past its
    // backup read and still sending.
    RunWhile(time, [&] { return WrittenCount() == 0; });
    ASSERT_TRUE(manager.IsBusy());
    // The refused Write returns false and never calls its done callback, so `second` keeps 99.
    EXPECT_FALSE(commands.Write([&](FlowResult ended) { second = ended; }));
    RunWhile(time, [&] { return !finished; });

    EXPECT_EQ(first, FlowResult::Done());
    EXPECT_EQ(second, FlowResult::FromLink(99)) << "the refused write never ends";
    // The running write still names its backup file, and that file exists on disk.
    EXPECT_FALSE(commands.LastBackup().empty());
    EXPECT_TRUE(std::filesystem::exists(commands.LastBackup()));
    EXPECT_EQ(Run(&CloneCommands::Verify), FlowResult::Done());
}

} // namespace
