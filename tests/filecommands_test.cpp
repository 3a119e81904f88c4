// Open and Save of clone files as the document sees them: every check of a load with its
// message, the document untouched by a failed load, and what a save writes.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "clonefile/cmcIcfFile.h"
#include "core/FileCommands.h"
#include "core/UnreadLists.h"
#include "model/BankQueries.h"
#include "model/ImageBytes.h"
#include "model/ImageChecks.h"
#include "model/ImagePacking.h"
#include "model/InitialImage.h"
#include "model/PoolBlocks.h"
#include "support/FlowResultPrint.h"
#include "support/DocumentHosts.h"
#include "support/FileFaults.h"
#include "support/MessageCapture.h"
#include "support/TempFolder.h"
#include "support/TestOverlay.h"

namespace {

// The model type the tests build factory images for, and the model a successful open is expected
// to switch the document to.
constexpr int RIva446 = 3;

// The clone file text of an image's radio region, as a save writes it.
std::string FileTextOf(cmcEeprom& image)
{
    // Builds the text the way a save does: the image, plus the model code, extra code and map
    // revision, written over the FileSaveRanges address ranges.
    cmcIcfFile file;
    file.SetImage(&image);
    file.SetModel(model::ModelCode, model::ExtraCode);
    file.SetMapRevision(model::MapRevision);
    const std::vector<AddressRange> ranges = GetRanges(FileSaveRanges);
    return file.FileText(ranges);
}

std::string ReplaceLine(std::string text, const std::string& start, const std::string& line)
{
    // Matches only at the start of a line, by searching for a newline followed by `start`. `at` is
    // the first character after that newline.
    const size_t at = text.find("\n" + start) + 1;
    const size_t end = text.find('\n', at);
    // Replaces the line up to, but not including, its '\n' and appends "\r", so the CRLF ending
    // survives. For example, a line beginning "7D70" becomes "#\r\n".
    return text.replace(at, end - at, line + "\r");
}

class FileCommands : public ::testing::Test {
protected:
    // Every test starts from the defaults, so a failed open can be compared with a known document.
    FileCommands() { LoadTestDefaults(document, 0); }

    std::string Write(const std::string& text)
    {
        // Each call overwrites the same file.icf. Binary mode writes the "\r\n" bytes as they are.
        const std::string path = folder / "file.icf";
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // The radio region of the RIva446 factory image, with a change the test makes first.
    std::string RadioFile(const std::function<void(cmcEeprom&)>& change = {})
    {
        cmcEeprom image;
        image.Resize(cmcEeprom::ImageSize);
        // The change callback runs after the factory image is built and before the text is
        // written, so the file carries the changed bytes.
        BuildInitialImage(image, RIva446);
        if (change)
            change(image);
        return FileTextOf(image);
    }

    ScopedLanguage language;
    MessageCapture messages;
    TempFolder folder;
    DocumentImages document;
    CloneLinkSettings link;
    // The host holds references to document and link, which are declared above it and are
    // therefore constructed first.
    TestCloneHost host{document, link};
};

TEST_F(FileCommands, OpenTakesTheRadioRegionAndTheModelOfTheFile)
{
    cmcEeprom radio;
    radio.Resize(cmcEeprom::ImageSize);
    BuildInitialImage(radio, RIva446);

    ASSERT_EQ(OpenCloneFile(document, Write(FileTextOf(radio)), host), FlowResult::Done());
    EXPECT_TRUE(messages.shown.empty());
    // The model change is reported exactly once, with the file's model.
    EXPECT_EQ(host.modelChanges, std::vector<int>{RIva446});
    EXPECT_EQ(document.modelType, RIva446);
    EXPECT_EQ(std::memcmp(document.current.Data(), radio.Data(), cmcEeprom::RadioRegionSize), 0);
    // Both the current and the second image take the file's radio region.
    EXPECT_EQ(std::memcmp(document.second.Data(), radio.Data(), cmcEeprom::RadioRegionSize), 0);
    EXPECT_EQ(UsedTotal(document.current.Data()), 16) << "the channels were unpacked";
}

TEST_F(FileCommands, OpenRefusesWithTheFileErrorAndLeavesTheDocument)
{
    const std::string valid = RadioFile();
    // Sets one byte and then calls Pack for RIva446. The "newer data" case built from this text
    // expects file code 9.
    const std::string newer = RadioFile([](cmcEeprom& image) {
        image.Data()[0xBFB0] = 2;
        Pack(image, RIva446);
    });
    // Replaces the header line with "010010" followed by 32 zeros.
    const std::string otherHeader = ReplaceLine(valid, "0100", "010010" + std::string(32, '0'));
    // Each case pairs a file text with the expected file code and message key. In the combined
    // cases, the data check (8) wins over both the newer check (9) and the coverage check (7), and
    // newer wins over coverage. So the expected code is that of the first check that fails, not
    // the lowest number.
    const struct {
        const char* name;
        std::string text;
        int code;
        const char* key;
    } cases[] = {
        {"another model", ReplaceLine(valid, "5064", "50650002"), 3, "GI_Mess_FileErr_Model"},
        {"another variant", ReplaceLine(valid, "5064", "50640001"), 4, "GI_Mess_FileErr_Extra"},
        {"newer map", ReplaceLine(valid, "#MapRev=", "#MapRev=8"), 5, "GI_Mess_FileErr_MapRev"},
        {"missing line", ReplaceLine(valid, "7D70", "#"), 7, "GI_Mess_FileErr_Coverage"},
        {"header of another model", otherHeader, 8, "GI_Mess_FileErr_Data"},
        {"data outside the radio", valid + "7D800100\r\n", 8, "GI_Mess_FileErr_Data"},
        {"newer data", newer, 9, "GI_Mess_FileErr_Newer"},
        // The checks run in their order: the image, its age, then the coverage.
        {"header of another model, newer data", ReplaceLine(newer, "0100", "010010" + std::string(32, '0')), 8,
         "GI_Mess_FileErr_Data"},
        {"newer data with a missing line", ReplaceLine(newer, "7D70", "#"), 9, "GI_Mess_FileErr_Newer"},
        {"header of another model with a missing line", ReplaceLine(otherHeader, "7D70", "#"), 8,
         "GI_Mess_FileErr_Data"},
    };
    // Copied once before the loop, so every case is compared with the defaults. This also shows
    // that no earlier failed case changed the document.
    cmcEeprom before;
    before.Assign(document.current);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the size check counts only this open's message.
        messages.shown.clear();
        EXPECT_EQ(OpenCloneFile(document, Write(c.text), host), FlowResult::FromFile(c.code));
        ASSERT_EQ(messages.shown.size(), 1u);
        // Only the first line of the key's overlay text is searched for, so the message may carry
        // more text around it.
        EXPECT_NE(messages.shown[0].text.find(language.store().Line(c.key, 0)), std::string::npos);
        EXPECT_TRUE(document.current.Equals(before));
        // Still 0 from LoadTestDefaults: no model change took effect.
        EXPECT_EQ(document.modelType, 0);
    }
}

TEST_F(FileCommands, SaveWritesTheNormalizedDocumentThatOpenReadsBack)
{
    ASSERT_EQ(OpenCloneFile(document, Write(RadioFile()), host), FlowResult::Done());
    // Writes two 16-byte texts, each with a control byte and trailing spaces. The saved comment
    // line joins them as "Fleet 7North".
    std::memcpy(document.current.Data() + 0xBA30, "Fleet 7\x01        North   \x7F       ", 32);
    const std::string path = folder / "saved.icf";

    ASSERT_EQ(SaveCloneFile(document, path), FlowResult::Done());
    const std::string text = ReadWholeFile(path);
    // The part of the file before the first data line, "0000".
    EXPECT_EQ(text.substr(0, text.find("\r\n0000")), "50640002\r\n#Comment=Fleet 7North\r\n#MapRev=7");
    cmcEeprom saved;
    // Taken after the save, so the reopened image is compared with the document as it stands once
    // the save has run.
    saved.Assign(document.current);

    DocumentImages reopened;
    // A separate document and host, so nothing from the first document carries over.
    LoadTestDefaults(reopened, 0);
    TestCloneHost other(reopened, link);
    ASSERT_EQ(OpenCloneFile(reopened, path, other), FlowResult::Done());
    EXPECT_EQ(std::memcmp(reopened.current.Data(), saved.Data(), cmcEeprom::RadioRegionSize), 0);
}

TEST(CommentLine, EachTextTrimmedAndUnprintablesAsSpaces)
{
    // Only trailing spaces are trimmed. In the control bytes case, "A\tB\x01" gives "A B", and
    // "\x7F  C" gives "   C" with its leading spaces kept, so the joined line is "A B   C".
    const struct {
        const char* name;
        const char* texts; // 32 bytes
        const char* line;
    } cases[] = {
        {"all spaces", "                                ", ""},
        {"both texts", "Base            Mobile 2        ", "BaseMobile 2"},
        {"control bytes", "A\tB\x01            \x7F  C            ", "A B   C"},
        {"full texts", "0123456789ABCDEFfedcba9876543210", "0123456789ABCDEFfedcba9876543210"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cmcEeprom image;
        image.Resize(cmcEeprom::ImageSize);
        std::memcpy(image.Data() + 0xBA30, c.texts, 32);
        EXPECT_EQ(CommentLine(image), c.line);
    }
}

TEST_F(FileCommands, SaveOfAnOverflowingPoolIsRefusedBeforeWriting)
{
    ASSERT_EQ(OpenCloneFile(document, Write(RadioFile()), host), FlowResult::Done());
    // Every slot in the banks and every alias: more than the radio's pool holds.
    uint8_t* p = document.current.Data();
    // All 8 banks at 30 slots each, plus 100 aliases.
    for (int bank = 0; bank < 8; ++bank)
        SetBankSize(p, bank, 30);
    SetAliasCount(p, 100);
    const std::string path = folder / "full.icf";

    EXPECT_EQ(SaveCloneFile(document, path), FlowResult::Refused());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, language.store().Body("GI_AppMess_ChErr_Overflow"));
    // No file exists at the path afterwards: a refused save creates nothing.
    EXPECT_FALSE(std::filesystem::exists(path));
}

// The disk fills half-way through the save: a file size limit in a child process.
TEST_F(FileCommands, AFailedSaveLeavesTheFileItWouldReplaceByteForByte)
{
    const std::string path = Write(RadioFile());
    const std::string old = ReadWholeFile(path);
    ASSERT_EQ(OpenCloneFile(document, path, host), FlowResult::Done());
    // Changes the comment bytes so the new save's content differs from the old file.
    std::memcpy(document.current.Data() + 0xBA30, "Changed", 7);

    // The child can hand back only a number: the file code, or -1 for any other outcome.
    const auto saveCode = [&] {
        const FlowResult saved = SaveCloneFile(document, path);
        return saved.outcome == FlowOutcome::FileFailed ? saved.code : -1;
    };
    // The child may write at most half the old file's size, and the save is expected to fail with
    // icf::FileAccess.
    EXPECT_EQ(RunWithFileSizeLimit(old.size() / 2, saveCode), icf::FileAccess);
    EXPECT_TRUE(ReadWholeFile(path) == old) << "the old file is left byte for byte";
    // The folder holds only file.icf, so no temporary file was left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "no temporary file";
}

// Where the pool's directory entry of a block lies in the image; null when it has none.
uint8_t* DirectoryEntry(cmcEeprom& image, uint16_t id)
{
    uint8_t* p = image.Data();
    // Count, offset and stride are words read from the image itself, so the walk follows whatever
    // directory the image describes. Each entry's first word is compared with `id`.
    for (int k = 0; k < GetWord(p, pool::DirCount); ++k) {
        uint8_t* entry = p + GetWord(p, pool::DirOffset) + k * GetWord(p, pool::DirStride);
        if (GetWord(entry, 0) == id)
            return entry;
    }
    return nullptr;
}

TEST_F(FileCommands, DamagedListsStillOpenButAreNamed)
{
    // Each case damages one thing in the factory image, names the report field that must show it,
    // and gives part of the warning text.
    const struct {
        const char* name;
        std::function<void(cmcEeprom&)> damage;
        std::function<bool(const UnpackReport&)> reported;
        const char* named; // part of the warning
    } cases[] = {
        {"channel entry pointing outside the radio",
         [](cmcEeprom& image) { SetWord(DirectoryEntry(image, 2), 6, 0xFFF0); },
         [](const UnpackReport& r) { return r.skipped == std::vector<uint16_t>{2}; }, "memory channels"},
        {"no directory", [](cmcEeprom& image) { image.SetByte(pool::DirMarker + 1, 0xFF); },
         [](const UnpackReport& r) { return r.noDirectory; }, "all lists"},
        {"directory running off the radio region",
         [](cmcEeprom& image) { SetWord(image.Data(), pool::DirCount, 200); },
         [](const UnpackReport& r) { return r.lostEntries > 0; }, "directory entries are unreadable"},
        {"signature damaged",
         [](cmcEeprom& image) {
             // Turns the word at PoolEnd, taken relative to the word at BaseWord, into an offset
             // from pool::Base. end - 1 is the byte that gets overwritten.
             const int end = GetWord(image.Data(), pool::PoolEnd) - GetWord(image.Data(), pool::BaseWord) + pool::Base;
             image.SetByte(end - 1, '?');
         },
         [](const UnpackReport& r) { return r.badSignature; }, "end mark"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh report for each case, so a flag from an earlier case can't carry over.
        UnpackReport unread;
        // The open still succeeds despite the damage, and fills the report through the pointer.
        ASSERT_EQ(OpenCloneFile(document, Write(RadioFile(c.damage)), host, &unread), FlowResult::Done());
        EXPECT_TRUE(c.reported(unread));
        const std::string message = UnreadListsMessage(unread);
        EXPECT_NE(message.find(c.named), std::string::npos) << message;
        // OpenCloneFile shows nothing itself.
        EXPECT_TRUE(messages.shown.empty()) << "telling the user is the caller's part";
    }

    // An undamaged file reports everything as read and gives an empty warning.
    UnpackReport unread;
    ASSERT_EQ(OpenCloneFile(document, Write(RadioFile()), host, &unread), FlowResult::Done());
    EXPECT_TRUE(unread.Complete());
    EXPECT_EQ(UnreadListsMessage(unread), "");
}

} // namespace
