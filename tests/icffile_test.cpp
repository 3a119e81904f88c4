/*
 * Tests the clone file format. Its first line holds the model and extra code as eight hex digits,
 * '#' lines hold remarks such as the comment and the map revision, and data lines hold an address,
 * a count and bytes in hex. Each load case runs both from memory and from a file on a patterned
 * image, and a failed load must leave the image unchanged. The save tests check cuts at 16-byte
 * boundaries and round trips against address ranges. Hooks accept or refuse revisions and models,
 * and only failures of file loads and saves are shown as messages.
 */
#include <gtest/gtest.h>

#include <optional>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "clonefile/IcfLineSource.h"
#include "clonefile/IcfLines.h"
#include "clonefile/cmcIcfFile.h"
#include "model/cmcEeprom.h"
#include "support/MessageCapture.h"
#include "support/TempFolder.h"
#include "support/TestOverlay.h"

namespace {

// Small enough that addresses past its end are easy to write by hand.
constexpr int32_t FixtureSize = 0x120;
// The first line is the model in four hex digits and then the extra code in four. So "50640000"
// matches SetModel(ModelCode, 0), "50650000" gives ModelDiffers and "50640001" gives ExtraDiffers.
constexpr int32_t ModelCode = 0x5064;

// Gives each address a byte that depends on it, wrapping at 256, so a load that writes anything
// shows in Content: address 0 holds 3, and Line0 writes 0 there.
uint8_t PatternByte(int32_t a)
{
    return static_cast<uint8_t>(a * 7 + 3);
}

void FillPattern(cmcEeprom& image, int32_t size)
{
    image.Resize(size);
    for (int32_t a = 0; a < size; ++a)
        image.SetByte(a, PatternByte(a));
}

std::vector<uint8_t> Content(const cmcEeprom& image)
{
    return {image.Data(), image.Data() + image.Size()};
}

// Lines joined with CR LF, the last one ended too.
std::string Lines(std::initializer_list<std::string> lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// Binary mode keeps the CR LF line ends as Save wrote them.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Set up as the controller does: its model code, revisions below 8 accepted.
void Configure(cmcIcfFile& file, cmcEeprom& image)
{
    file.SetImage(&image);
    file.SetModel(ModelCode, 0);
    // The hook answers whether a revision is accepted: 7 passes, and 8 is refused with
    // MapRevision.
    file.SetMapRevisionHook([](int32_t revision) { return revision < 8; });
}

const std::string Model = "50640000";
const std::string Comment = "#Comment=";
const std::string Rev7 = "#MapRev=7";
// A data line is four digits of address, two of byte count, then two digits per byte: Line1 puts
// 0xAB at 0x0010 and 0xCD at 0x0011.
const std::string Line0 = "000010000102030405060708090A0B0C0D0E0F"; // 0x0000-0x000F
const std::string Line1 = "001002ABCD";                              // 0x0010-0x0011

// Ranges to check the file of the "ranges" cases against: it covers 0x0000-0x0011.
const AddressRange exactRanges[] = {{0x0000, 0x0011}};
// Asks for 0x0012, which the file never writes, so the load gives Coverage.
const AddressRange widerRanges[] = {{0x0000, 0x0012}};
// The file writes 0x0010-0x0011, outside these ranges, so the load gives Data.
const AddressRange narrowerRanges[] = {{0x0000, 0x000F}};
// The second range starts at FixtureSize, one past the last address, and gives Coverage rather
// than Data.
const AddressRange rangesPastImage[] = {{0x0000, 0x0011}, {FixtureSize, FixtureSize + 4}};

struct LoadCase {
    const char* name;
    std::string text;
    int result;
    // What MapRevision reports after the load: -1 when no revision line was read, the value read
    // even when it is refused, and INT32_MAX when it does not fit 32 bits.
    int32_t mapRevision = 7;
    std::optional<AddressRanges> ranges;
};

// "0000FF" plus 510 digits is a line of exactly 255 bytes and loads, while 512 digits make it too
// long. "012001FF" writes at 0x0120, just past the 0x120-byte image. "011F02FFFF" starts on the
// last address but needs one more byte, so both give Data.
const LoadCase loadCases[] = {
    {"valid", Lines({Model, Comment, Rev7, Line0, Line1}), icf::Ok},
    {"LF line ends", Model + "\n" + Rev7 + "\n" + Line0 + "\n", icf::Ok},
    {"last line without line end", Lines({Model, Rev7, Line0}) + Line1, icf::Ok},
    {"lower-case data", Lines({Model, Rev7, "001002abcd"}), icf::Ok},
    {"longest line, 255 bytes", Lines({Model, Rev7, "0000FF" + std::string(510, 'E')}), icf::Ok},
    {"no map revision line", Lines({Model, Line0}), icf::Ok, -1},
    {"revision with blanks and trailing text", Lines({Model, "#MapRev=  3 (old)", Line0}), icf::Ok, 3},
    {"remark longer than any line", Lines({Model, "#Comment=" + std::string(1000, 'x'), Rev7, Line0}), icf::Ok},
    {"remark of exactly the kept length", Model + "\n#" + std::string(766, 'x') + "\n" + Rev7 + "\n" + Line0 + "\n",
     icf::Ok},
    {"revision after the first data line is stored, not checked",
     Lines({Model, Rev7, Line0, "#MapRev=9", Line1}), icf::Ok, 9},

    {"empty file", "", icf::Format, -1},
    {"first line missing its model", Lines({Comment, Rev7, Line0}), icf::Format, -1},
    {"first line with a hex letter", Lines({"5064000A", Rev7, Line0}), icf::Format, -1},
    {"first line of seven digits", Lines({"5064000", Rev7, Line0}), icf::Format, -1},
    {"first line of nine digits", Lines({"506400000", Rev7, Line0}), icf::Format, -1},
    {"first line with a trailing blank", Lines({"50640000 ", Rev7, Line0}), icf::Format, -1},
    {"other model", Lines({"50650000", Rev7, Line0}), icf::ModelDiffers, -1},
    {"other extra code", Lines({"50640001", Rev7, Line0}), icf::ExtraDiffers, -1},
    {"map revision 8", Lines({Model, "#MapRev=8", Line0}), icf::MapRevision, 8},
    {"map revision too big for 32 bits", Lines({Model, "#MapRev=99999999999", Line0}), icf::MapRevision,
     INT32_MAX},
    {"empty line between data lines", Lines({Model, Rev7, Line0, "", Line1}), icf::Format},
    {"count 00", Lines({Model, Rev7, Line0, "000000"}), icf::Format},
    {"count larger than the data", Lines({Model, Rev7, Line0, "00100311"}), icf::Format},
    {"count smaller than the data", Lines({Model, Rev7, Line0, "0010011122"}), icf::Format},
    {"last line without line end and a bad length", Lines({Model, Rev7, Line0}) + "0010021", icf::Format},
    {"not a hex digit", Lines({Model, Rev7, Line0, "001002ABCG"}), icf::Format},
    {"blank inside a data line", Lines({Model, Rev7, Line0, "001002AB D"}), icf::Format},
    {"line longer than 255 bytes", Lines({Model, Rev7, "0000FF" + std::string(512, 'E')}), icf::Format},
    {"address past the image", Lines({Model, Rev7, Line0, "012001FF"}), icf::Data},
    {"block running past the image", Lines({Model, Rev7, Line0, "011F02FFFF"}), icf::Data},

    {"ranges covered exactly", Lines({Model, Rev7, Line0, Line1}), icf::Ok, 7, exactRanges},
    {"ranges wider than the file", Lines({Model, Rev7, Line0, Line1}), icf::Coverage, 7, widerRanges},
    {"ranges narrower than the file", Lines({Model, Rev7, Line0, Line1}), icf::Data, 7, narrowerRanges},
    {"a range past the image", Lines({Model, Rev7, Line0, Line1}), icf::Coverage, 7, rangesPastImage},
};

// Every case is read from memory and from a file; both must give the same.
TEST(cmcIcfFile, LoadResultsAndRestoreOnFailure)
{
    TempFolder folder;
    MessageCapture capture;
    ScopedLanguage language;
    for (const LoadCase& c : loadCases) {
        SCOPED_TRACE(c.name);
        // One file name is rewritten for each case, so no case reads a file left by another.
        const std::string path = folder / "case.icf";
        std::ofstream(path, std::ios::binary) << c.text;
        // Each route gets a fresh patterned image and a fresh reader, and both must meet the same
        // expectations.
        for (const bool fromFile : {false, true}) {
            SCOPED_TRACE(fromFile ? "from a file" : "from memory");
            cmcEeprom image;
            FillPattern(image, FixtureSize);
            const std::vector<uint8_t> before = Content(image);
            cmcIcfFile file;
            Configure(file, image);

            EXPECT_EQ(fromFile ? file.Load(path, c.ranges) : file.LoadText(c.text, c.ranges), c.result);
            // Checked on failures too: a failed load still reports the revision it read, or -1.
            EXPECT_EQ(file.MapRevision(), c.mapRevision);
            // Every Ok case writes at least one byte that differs from the pattern, so a
            // successful load must show a change.
            if (c.result != icf::Ok)
                EXPECT_EQ(Content(image), before) << "a failed load must leave the image as it was";
            else
                EXPECT_NE(Content(image), before);
        }
    }
    // Only the file loads show their failures.
    const auto failures = std::count_if(std::begin(loadCases), std::end(loadCases),
                                        [](const LoadCase& c) { return c.result != icf::Ok; });
    // Each failing case is shown once, from its file load, so the count of messages equals the
    // count of failing cases.
    EXPECT_EQ(capture.shown.size(), static_cast<size_t>(failures));
}

TEST(cmcIcfFile, LoadStoresTheBytesOfEveryDataLine)
{
    cmcEeprom image;
    FillPattern(image, FixtureSize);
    cmcIcfFile file;
    Configure(file, image);
    // Mixed-case digits are taken, and "011F01EE" writes the last address of the image, which fits
    // where a two-byte block there does not.
    ASSERT_EQ(file.LoadText(Lines({Model, Rev7, Line0, "001002abCD", "011F01EE"}), std::nullopt), icf::Ok);

    std::vector<uint8_t> expected(FixtureSize);
    for (int32_t a = 0; a < FixtureSize; ++a)
        expected[a] = PatternByte(a);
    for (int32_t a = 0; a < 16; ++a)
        expected[a] = static_cast<uint8_t>(a);
    expected[0x10] = 0xAB;
    expected[0x11] = 0xCD;
    expected[0x11F] = 0xEE;
    EXPECT_EQ(Content(image), expected);
}

TEST(cmcIcfFile, WithoutARevisionHookNoDataIsAccepted)
{
    cmcEeprom image;
    image.Resize(FixtureSize);
    cmcIcfFile file;
    file.SetImage(&image);
    file.SetModel(ModelCode, 0);
    // Without a hook, a data line is refused even at revision 7.
    EXPECT_EQ(file.LoadText(Lines({Model, Rev7, Line0}), std::nullopt), icf::MapRevision);
    // A file without data lines never asks.
    EXPECT_EQ(file.LoadText(Lines({Model, Rev7}), std::nullopt), icf::Ok);
}

TEST(cmcIcfFile, ModelHookDecidesInsteadOfTheCodes)
{
    struct Case {
        const char* name;
        bool accept;
        int hookResult;
        int result;
    };
    const Case cases[] = {
        {"accepts another model", true, icf::Ok, icf::Ok},
        {"refuses with its code", false, icf::ExtraDiffers, icf::ExtraDiffers},
        {"refuses without a code", false, icf::Ok, icf::ModelDiffers},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cmcEeprom image;
        image.Resize(FixtureSize);
        cmcIcfFile file;
        Configure(file, image);
        int32_t seenModel = 0;
        int32_t seenExtra = 0;
        // The hook gets the model and extra code of the first line and decides in place of the
        // comparison with ModelCode. Returning true loads the file; returning false fails with the
        // code it set, or with ModelDiffers when it left Ok.
        file.SetModelHook([&](int32_t model, int32_t extra, int& result) {
            seenModel = model;
            seenExtra = extra;
            result = c.hookResult;
            return c.accept;
        });
        EXPECT_EQ(file.LoadText(Lines({"12340099", Rev7, Line0}), std::nullopt), c.result);
        EXPECT_EQ(seenModel, 0x1234);
        EXPECT_EQ(seenExtra, 0x0099);
    }
}

TEST(cmcIcfFile, WritesTheDocumentedExample)
{
    cmcEeprom image;
    image.Resize(FixtureSize);
    // Every byte is 0xFF, so each data line is its address, count 10 and sixteen FF pairs.
    image.Fill(0xFF);
    cmcIcfFile file;
    file.SetImage(&image);
    file.SetModel(0x5064, 0);
    file.SetMapRevision(7);
    const AddressRange ranges[] = {{0x0000, 0x001F}};
    // The single range 0x0000-0x001F gives two full sixteen-byte lines after the first line and
    // the comment and revision remarks.
    EXPECT_EQ(file.FileText(ranges), Lines({"50640000", "#Comment=", "#MapRev=7",
                                          "000010FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF",
                                          "001010FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"}));
}

TEST(cmcIcfFile, SaveCutsLinesOnSixteenByteBoundaries)
{
    TempFolder folder;
    MessageCapture capture;
    cmcEeprom image;
    image.Resize(FixtureSize);
    image.SetByte(0x0005, 0xab);
    image.SetByte(0x0014, 0x5c);
    cmcIcfFile file;
    file.SetImage(&image);
    file.SetModel(0x5064, 0x0012);
    // CR and LF each become a blank, so the comment stays on one line as "two  lines".
    file.SetComment("two\r\nlines");
    file.SetMapRevision(7);
    // The first range is cut at 0x0010. 0x0005-0x000F is a line of count 0B starting with AB, and
    // 0x0010-0x0014 is a line of count 05 ending with 5C. The one-byte range gives count 01.
    const AddressRange ranges[] = {{0x0005, 0x0014}, {0x0100, 0x0100}};

    ASSERT_EQ(file.Save(folder / "a.icf", ranges), icf::Ok);
    EXPECT_EQ(ReadFile(folder / "a.icf"),
              Lines({"50640012", "#Comment=two  lines", "#MapRev=7", "00050BAB00000000000000000000",
                     "001005" "00000000" "5C", "01000100"}));
    EXPECT_TRUE(capture.shown.empty());
}

TEST(cmcIcfFile, SavedRangesLoadBackByteForByteAndCoverThemExactly)
{
    TempFolder folder;
    MessageCapture capture;
    // Both ranges start and end off the 16-byte boundaries.
    const AddressRange ranges[] = {{0x0003, 0x0041}, {0x7D75, 0x7D7E}};
    // Wider starts three bytes before the file, and narrower stops one byte before its end.
    const AddressRange wider[] = {{0x0000, 0x0041}, {0x7D75, 0x7D7E}};
    const AddressRange narrower[] = {{0x0003, 0x0041}, {0x7D75, 0x7D7D}};

    cmcEeprom source;
    FillPattern(source, cmcEeprom::ImageSize);
    cmcIcfFile writer;
    writer.SetImage(&source);
    writer.SetModel(ModelCode, 0);
    writer.SetMapRevision(7);
    ASSERT_EQ(writer.Save(folder / "round.icf", ranges), icf::Ok);

    cmcEeprom target;
    // The target holds zero wherever the file writes nothing, so the loop below tells written
    // bytes from unwritten ones.
    target.Resize(cmcEeprom::ImageSize);
    cmcIcfFile reader;
    Configure(reader, target);
    ASSERT_EQ(reader.Load(folder / "round.icf", ranges), icf::Ok);
    for (int32_t a = 0; a < cmcEeprom::ImageSize; ++a) {
        const bool listed = (a >= 0x0003 && a <= 0x0041) || (a >= 0x7D75 && a <= 0x7D7E);
        ASSERT_EQ(target.GetByte(a), listed ? PatternByte(a) : 0) << "address " << a;
    }
    EXPECT_EQ(reader.MapRevision(), 7);

    // Checked against the file just read: ranges asking for more give Coverage, and a file holding
    // more than the ranges give Data.
    EXPECT_EQ(reader.CheckCoverage(ranges), icf::Ok);
    EXPECT_EQ(reader.CheckCoverage(wider), icf::Coverage);
    EXPECT_EQ(reader.CheckCoverage(narrower), icf::Data);
    EXPECT_TRUE(capture.shown.empty());
}

TEST(cmcIcfFile, SaveRefusesRangesOutsideTheImageAndKeepsTheOldFile)
{
    TempFolder folder;
    MessageCapture capture;
    ScopedLanguage language;
    const std::string path = folder / "kept.icf";
    std::ofstream(path) << "old";
    cmcEeprom image;
    image.Resize(FixtureSize);
    cmcIcfFile file;
    file.SetImage(&image);
    // The second range ends at FixtureSize, one past the last address; a negative start is refused
    // the same way.
    const AddressRange pastEnd[] = {{0x0000, 0x000F}, {FixtureSize - 1, FixtureSize}};
    const AddressRange negative[] = {{-1, 3}};

    EXPECT_EQ(file.Save(path, pastEnd), icf::Data);
    EXPECT_EQ(file.Save(path, negative), icf::Data);
    // Neither refused save replaces the old file, and each refusal is shown once.
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(capture.shown.size(), 2u);
}

TEST(cmcIcfFile, FileErrorsAreShown)
{
    TempFolder folder;
    MessageCapture capture;
    ScopedLanguage language;
    cmcEeprom image;
    FillPattern(image, FixtureSize);
    const std::vector<uint8_t> before = Content(image);
    cmcIcfFile file;
    Configure(file, image);
    const AddressRange ranges[] = {{0x0000, 0x000F}};

    EXPECT_EQ(file.Load(folder / "missing.icf", ranges), icf::FileOpen);
    // A folder opens on some systems but cannot be read.
    EXPECT_EQ(file.Load(folder.Path(), ranges), icf::FileOpen);
    EXPECT_EQ(file.Save(folder / "no-such-folder/x.icf", ranges), icf::FileOpen);
    std::ofstream(folder / "bad.icf") << Lines({Model, Rev7, Line0, "zz"});
    EXPECT_EQ(file.Load(folder / "bad.icf", ranges), icf::Format);
    EXPECT_EQ(Content(image), before);
    // One message per failure above, in order; the last is the Format error.
    ASSERT_EQ(capture.shown.size(), 4u);
    EXPECT_EQ(capture.shown[3].flags, mb::IconExclamation);

    // Writes to /dev/full fail, giving FileAccess where the file did open; skipped where that
    // device does not exist.
    if (std::filesystem::exists("/dev/full")) {
        EXPECT_EQ(file.Save("/dev/full", ranges), icf::FileAccess);
        EXPECT_EQ(capture.shown.size(), 5u);
    }
}

// A file that never ends its first line (a device chosen by mistake) is refused after the
// part that is kept, not read on and on.
TEST(cmcIcfFile, AnEndlessLineIsRefusedWithoutReadingItToTheEnd)
{
    std::string zeros(1 << 20, '\0');
    // A megabyte of zero bytes has no line end, and fmemopen reads it as a stream without a file.
    std::FILE* stream = fmemopen(zeros.data(), zeros.size(), "rb");
    ASSERT_NE(stream, nullptr);
    icf::FileLines lines(stream);
    std::string_view line;
    ASSERT_TRUE(lines.Next(line));
    EXPECT_EQ(line.size(), icf::MaxLineLength);
    // The stream position shows the reader stopped at the kept length plus at most one byte.
    EXPECT_LE(std::ftell(stream), static_cast<long>(icf::MaxLineLength) + 1);
    std::fclose(stream);

    if (std::filesystem::exists("/dev/zero")) {
        MessageCapture capture;
        ScopedLanguage language;
        cmcEeprom image;
        image.Resize(FixtureSize);
        cmcIcfFile file;
        Configure(file, image);
        // /dev/zero never ends, so this load returns only because its first line is cut and
        // refused.
        EXPECT_EQ(file.Load("/dev/zero", std::nullopt), icf::Format);
    }
}

TEST(ShowFileError, ShowsTheHeadlineAndTheTextOfEachCode)
{
    MessageCapture capture;
    ScopedLanguage language;
    // Message keys in the order of codes 1 to 9: code 1 shows the FileOpen text, and code 9 the
    // Newer text.
    const char* const keys[] = {"GI_Mess_FileErr_FileOpen", "GI_Mess_FileErr_FileAccess",
                                "GI_Mess_FileErr_Model",    "GI_Mess_FileErr_Extra",
                                "GI_Mess_FileErr_MapRev",   "GI_Mess_FileErr_Format",
                                "GI_Mess_FileErr_Coverage", "GI_Mess_FileErr_Data",
                                "GI_Mess_FileErr_Newer"};
    // Ok and codes outside 1 to 9 show nothing.
    ShowFileError(icf::Ok);
    ShowFileError(10);
    ShowFileError(-1);
    EXPECT_TRUE(capture.shown.empty());

    const std::string headline = language.store().Line("GI_Mess_FileErr_Headline", 0);
    ASSERT_FALSE(headline.empty());
    for (int code = 1; code <= 9; ++code) {
        SCOPED_TRACE(code);
        ShowFileError(code);
        ASSERT_EQ(capture.shown.size(), static_cast<size_t>(code));
        const auto& shown = capture.shown.back();
        // The headline, a blank line, then the code's own text, with the program's title as
        // caption.
        EXPECT_EQ(shown.text, headline + "\n\n" + language.store().Line(keys[code - 1], 0));
        EXPECT_EQ(shown.caption, language.store().Line("GI_Sys_AppTitle", 0));
        EXPECT_EQ(shown.flags, mb::IconExclamation);
    }
}

} // namespace
