// Several radios at once through the clone tool: the program itself against test radios behind
// pseudo-terminals, each radio's memory afterwards, the report as CSV and as JSON, the lines and
// the exit status, and the command lines refused before any radio is asked.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "clone/CloneErrorText.h"
#include "core/FileCommands.h"
#include "model/InitialImage.h"
#include "support/CsvTable.h"
#include "support/DocumentHosts.h"
#include "support/FactoryFiles.h"
#include "support/FlowResultPrint.h"
#include "support/JsonValue.h"
#include "support/MessageCapture.h"
#include "support/PtyRadioLink.h"
#include "support/TempFolder.h"
#include "support/TestOverlay.h"
#include "support/ToolRun.h"

namespace {

// Passed as the model both when building the radios' memory and when saving the factory file, so
// both come from the same factory data.
constexpr int RIva446 = 3;
// The exit status when some radios were not written; a fleet in which every radio succeeded exits
// 0.
constexpr int FleetIncomplete = 69;
// The exit status for command lines refused before any radio is asked.
constexpr int UsageStatus = 64;
const char* const Tool = "rt5064n-clone";
// The column order of the CSV header, and also the order of members in each JSON row.
const std::vector<std::string> ReportColumns = {"port", "device", "model",   "serial", "result",
                                                "verified", "backup", "seconds", "message"};

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Reads the whole file as bytes; a file that does not open yields an empty string, which then
// fails the parse checks.
std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct LinkedRadio {
    TestRadio radio;
    // Declared after radio, so the radio already exists when the link is constructed around it.
    PtyRadioLink link{radio, false};
};

class CloneFleet : public ::testing::Test {
protected:
    // `count` radios, each holding the RIva446 factory memory with serial number 00010000000<n>,
    // n counting from 1.
    void MakeRadios(int count)
    {
        cmcEeprom image;
        image.Resize(cmcEeprom::ImageSize);
        // One factory image is built and copied into every radio, so at first only the serial
        // number tells them apart.
        BuildInitialImage(image, RIva446);
        for (int i = 0; i < count; ++i) {
            radios.push_back(std::make_unique<LinkedRadio>());
            WithRadio(i, [&](TestRadio& r) {
                std::memcpy(r.Memory().data(), image.Data(), TestRadio::MemorySize);
                r.SetSerial("00010000000" + std::to_string(i + 1));
            });
        }
    }

    // Every access to a radio goes through its link's WithRadio; the inner lambda returns 0 only
    // because that call expects a result.
    void WithRadio(int index, const std::function<void(TestRadio&)>& use)
    {
        radios[index]->link.WithRadio([&](TestRadio& r) {
            use(r);
            return 0;
        });
    }

    std::string Port(int index) const { return radios[index]->link.Path(); }
    static std::string Serial(int index) { return "000100000000" + std::to_string(index + 1); }

    // The ports of every radio as one --ports list.
    std::string AllPorts() const
    {
        std::string list;
        for (size_t i = 0; i < radios.size(); ++i)
            list += (i == 0 ? "" : ",") + Port(static_cast<int>(i));
        return list;
    }

    // The tool runs with the temporary home, so its backups and its settings file live under that
    // folder.
    ToolResult Run(const std::vector<std::string>& arguments) { return RunTool(Tool, arguments, home.Path()); }

    std::string FactoryFile()
    {
        // The same path is rewritten on each call.
        const std::string path = files / "fleet.icf";
        SaveFactoryFile(path, RIva446);
        return path;
    }

    // The radio holds the file's data as a write sends it, and nothing else changed.
    void ExpectWritten(int index, const std::string& file)
    {
        SCOPED_TRACE("radio " + std::to_string(index));
        // 0xEE is the fill the tests give every radio before a write, so addresses the write must
        // leave alone still read 0xEE; callers must fill first.
        ExpectRadioHoldsWrite(radios[index]->link, file, 0xEE);
    }

    void FillAll(uint8_t value)
    {
        for (size_t i = 0; i < radios.size(); ++i)
            WithRadio(static_cast<int>(i), [&](TestRadio& r) { std::fill(r.Memory().begin(), r.Memory().end(), value); });
    }

    std::string Head(int code)
    {
        // Only the first line of a code's error text is kept, and the tests look for it inside the
        // report message.
        const std::string text = CloneErrorText(code, CloneFailureContext(1));
        return text.substr(0, text.find('\n'));
    }
    std::string Model() { return language.store().Line("GI_AppInd_Model", 0); }

    ScopedLanguage language;
    MessageCapture messages;
    TempFolder home;
    TempFolder files;
    // Radio i has its port at position i of the port lists the tests build, and its row at the
    // same position in the report.
    std::vector<std::unique_ptr<LinkedRadio>> radios;
};

TEST_F(CloneFleet, WritesEveryRadioAndReportsThemAsCsv)
{
    MakeRadios(3);
    FillAll(0xEE);
    const std::string file = FactoryFile();
    const std::string report = files / "report.csv";

    // --verify reads each radio back after writing and --report writes the CSV; the summary must
    // count all three as written.
    const ToolResult result = Run({"write", "--ports", AllPorts(), "--yes", "--verify", "--report", report, file});
    ASSERT_EQ(result.status, 0) << result.err << result.out;
    EXPECT_TRUE(Contains(result.out, "3 radios: 3 written, 0 failed, 0 not verified\n")) << result.out;
    for (int i = 0; i < 3; ++i)
        ExpectWritten(i, file);

    const std::optional<CsvRecords> csv = ParseCsv(FileText(report));
    ASSERT_TRUE(csv) << FileText(report);
    // A header plus one row per radio, in the order the ports were given.
    ASSERT_EQ(csv->size(), 4u);
    EXPECT_EQ((*csv)[0], ReportColumns);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const std::vector<std::string>& row = (*csv)[i + 1];
        ASSERT_EQ(row.size(), ReportColumns.size());
        EXPECT_EQ(row[0], Port(i));
        // The ports are given as paths, so the port and device columns hold the same path.
        EXPECT_EQ(row[1], Port(i));
        EXPECT_EQ(row[2], Model());
        EXPECT_EQ(row[3], Serial(i));
        EXPECT_EQ(row[4], "written");
        EXPECT_EQ(row[5], "yes");
        // Each radio's memory before the write, in a backup of its own.
        const std::filesystem::path backup = row[6];
        // Backups go under the temporary home, named with the model and serial number followed by
        // an underscore.
        EXPECT_EQ(backup.parent_path(), std::filesystem::path(home.Path()) / ".local/share/rt5064n/backups");
        EXPECT_TRUE(backup.filename().string().starts_with(Model() + "_" + Serial(i) + "_")) << row[6];
        EXPECT_TRUE(std::filesystem::is_regular_file(backup)) << row[6];
        EXPECT_GT(std::stod(row[7]), 0.0);
        EXPECT_TRUE(Contains(row[8], language.store().Body("GI_Mess_CloneWrite_Succeeded"))) << row[8];
        EXPECT_TRUE(Contains(row[8], "Verified")) << row[8];
    }
}

// A script that builds its port list gets the same lines, report and status for one radio.
TEST_F(CloneFleet, OnePortWithAReportRunsAsAFleet)
{
    MakeRadios(1);
    FillAll(0xEE);
    const std::string file = FactoryFile();
    const std::string report = files / "one.json";

    const ToolResult result = Run({"write", "--port", Port(0), "--yes", "--report", report, file});
    ASSERT_EQ(result.status, 0) << result.err << result.out;
    // One line per radio: the port, the device in parentheses, the model, the serial number, then
    // the result.
    EXPECT_TRUE(Contains(result.out, Port(0) + " (" + Port(0) + ") " + Model() + " " + Serial(0) + ": written, "))
        << result.out;
    EXPECT_TRUE(Contains(result.out, "1 radio: 1 written, 0 failed, 0 not verified\n")) << result.out;
    ExpectWritten(0, file);
    const std::optional<JsonValue> json = ParseJson(FileText(report));
    // The JSON report is an array with one object per radio, even for a single port.
    ASSERT_TRUE(json && json->kind == JsonValue::Kind::Array && json->items.size() == 1u) << FileText(report);
    EXPECT_EQ(json->items[0].Find("result")->text, "written");
}

// A silent radio and a radio that refuses the write end as failures of their own; the others are
// written all the same.
TEST_F(CloneFleet, OneSilentAndOneRefusingRadioLeaveTheOthersWritten)
{
    MakeRadios(4);
    FillAll(0xEE);
    WithRadio(1, [](TestRadio& r) { r.SetFault(TestRadio::Fault::NoAnswer); });
    WithRadio(2, [](TestRadio& r) { r.SetFault(TestRadio::Fault::Refuse); });
    const std::string file = FactoryFile();
    const std::string report = files / "report.json";

    // --port and --ports are mixed; the report keeps the order in which they were given, radio i
    // at row i.
    const ToolResult result = Run({"write", "--port", Port(0), "--port", Port(1), "--ports", Port(2) + "," + Port(3),
                                   "--yes", "--report", report, file});
    EXPECT_EQ(result.status, FleetIncomplete) << result.err << result.out;
    EXPECT_TRUE(Contains(result.out, "4 radios: 2 written, 2 failed, 0 not verified\n")) << result.out;
    ExpectWritten(0, file);
    ExpectWritten(3, file);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Contains(result.out, Port(i) + " (" + Port(i) + ")")) << "one line for each radio\n" << result.out;

    const std::optional<JsonValue> json = ParseJson(FileText(report));
    ASSERT_TRUE(json) << FileText(report);
    ASSERT_EQ(json->kind, JsonValue::Kind::Array);
    ASSERT_EQ(json->items.size(), 4u);
    // The silent radio never answered, so its model and serial are empty and it has no backup. The
    // refusing radio was read first, so its model, serial and backup are known.
    const struct {
        const char* result;
        std::string model;
        std::string serial;
        std::string message;
        bool backup; // the refusing radio's memory was read before it refused the write
    } expected[] = {
        {"written", Model(), Serial(0), language.store().Body("GI_Mess_CloneWrite_Succeeded"), true},
        {"failed", "", "", Head(5), false},
        {"failed", Model(), Serial(2), Head(6), true},
        {"written", Model(), Serial(3), language.store().Body("GI_Mess_CloneWrite_Succeeded"), true},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const JsonValue& row = json->items[i];
        std::vector<std::string> names;
        for (const auto& member : row.members)
            names.push_back(member.first);
        EXPECT_EQ(names, ReportColumns);
        ASSERT_TRUE(row.Find("port") && row.Find("result") && row.Find("message") && row.Find("verified"));
        EXPECT_EQ(row.Find("port")->text, Port(i));
        EXPECT_EQ(row.Find("model")->text, expected[i].model);
        EXPECT_EQ(row.Find("serial")->text, expected[i].serial);
        EXPECT_EQ(row.Find("result")->text, expected[i].result);
        EXPECT_EQ(row.Find("verified")->kind, JsonValue::Kind::Bool);
        // No --verify was given, so verified is false in every row, including the written ones.
        EXPECT_FALSE(row.Find("verified")->boolean);
        // A missing backup is null rather than an empty string.
        EXPECT_EQ(row.Find("backup")->kind, expected[i].backup ? JsonValue::Kind::String : JsonValue::Kind::Null);
        EXPECT_EQ(row.Find("seconds")->kind, JsonValue::Kind::Number);
        EXPECT_TRUE(Contains(row.Find("message")->text, expected[i].message)) << row.Find("message")->text;
    }
}

// The read-back judges each radio on its own: one stores another byte, one cannot be read back,
// one is locked and no password was given.
TEST_F(CloneFleet, EachRadioIsVerifiedOnItsOwn)
{
    MakeRadios(4);
    FillAll(0xEE);
    // Radio 1 stores a wrong byte, radio 2's replies carry bad checksums, and radio 3 is locked by
    // a password that the command line does not pass.
    WithRadio(1, [](TestRadio& r) { r.SetFault(TestRadio::Fault::CorruptStoredByte); });
    WithRadio(2, [](TestRadio& r) { r.SetFault(TestRadio::Fault::BadChecksum); });
    WithRadio(3, [](TestRadio& r) { r.SetPassword("Se cret"); });
    const std::string report = files / "report.csv";

    // The radio that cannot be read back could not be backed up either.
    const ToolResult result =
        Run({"write", "--ports", AllPorts(), "--yes", "--verify", "--no-backup", "--report", report, FactoryFile()});
    EXPECT_EQ(result.status, FleetIncomplete) << result.err << result.out;
    // The checksum radio counts as not verified rather than failed, beside the two failures.
    EXPECT_TRUE(Contains(result.out, "4 radios: 1 written, 2 failed, 1 not verified\n")) << result.out;
    const std::optional<CsvRecords> csv = ParseCsv(FileText(report));
    ASSERT_TRUE(csv && csv->size() == 5u) << FileText(report);
    const struct {
        const char* result;
        const char* verified;
        std::string message;
    } expected[] = {
        {"written", "yes", "Verified: the radio holds every byte written."},
        {"failed", "no", "Verify failed: 1 written bytes differ in the radio."},
        {"not verified", "no", "reading it back failed"},
        {"failed", "no", language.store().Line("GI_AppInd_Opt_ClonePwd_Notice", 0)},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const std::vector<std::string>& row = (*csv)[i + 1];
        ASSERT_EQ(row.size(), ReportColumns.size());
        EXPECT_EQ(row[4], expected[i].result);
        EXPECT_EQ(row[5], expected[i].verified);
        EXPECT_TRUE(Contains(row[8], expected[i].message)) << row[8];
    }
    int locked = -1;
    // Counts the addresses the locked radio flags as written.
    WithRadio(3, [&](TestRadio& r) { locked = static_cast<int>(std::count(r.Written().begin(), r.Written().end(), true)); });
    EXPECT_EQ(locked, 0) << "nothing is sent to a locked radio without its password";
}

// Each radio read goes to a new file named by its model and serial number; a file of that name
// already there stays as it was.
TEST_F(CloneFleet, ReadSavesEachRadioInANewFileOfItsOwn)
{
    MakeRadios(3);
    WithRadio(2, [](TestRadio& r) {
        r.SetSerial("000100000001"); // the same number as the first radio
        r.Memory()[0x0010] ^= 0x01;  // a comment byte: another memory
    });
    const std::string folder = files / "read";
    std::filesystem::create_directory(folder);
    // A file already holding the first radio's name; the read must choose other names and leave
    // this file as it was.
    const std::string taken = folder + "/" + Model() + "_" + Serial(0) + ".icf";
    std::ofstream(taken, std::ios::binary) << "an older read";

    // The folder is given with a trailing slash, which read -o requires.
    const ToolResult result = Run({"read", "--ports", AllPorts(), "-o", folder + "/"});
    ASSERT_EQ(result.status, 0) << result.err << result.out;
    EXPECT_TRUE(Contains(result.out, "3 radios: 3 read, 0 failed\n")) << result.out;
    EXPECT_EQ(FileText(taken), "an older read");

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    const std::string first = Model() + "_" + Serial(0);
    // Radios 0 and 2 both want the taken name and get -2 and -3; sorting puts these first because
    // '-' comes before '.'.
    EXPECT_EQ(names, (std::vector<std::string>{first + "-2.icf", first + "-3.icf", first + ".icf",
                                               Model() + "_" + Serial(1) + ".icf"}));
    std::vector<bool> matched(radios.size(), false);
    // Each new file is loaded as a document and must equal one radio's memory; the flipped byte at
    // 0x0010 keeps radios 0 and 2 apart.
    for (const std::string& name : names) {
        if (folder + "/" + name == taken)
            continue;
        DocumentImages document;
        LoadTestDefaults(document, 0);
        CloneLinkSettings settings;
        TestCloneHost host(document, settings);
        // The file must load completely, with FlowResult::Done, before its memory is compared.
        ASSERT_EQ(OpenCloneFile(document, folder + "/" + name, host), FlowResult::Done()) << name;
        for (size_t i = 0; i < radios.size(); ++i) {
            WithRadio(static_cast<int>(i), [&](TestRadio& r) {
                if (std::memcmp(document.current.Data(), r.Memory().data(), TestRadio::MemorySize) == 0)
                    matched[i] = true;
            });
        }
    }
    EXPECT_EQ(matched, std::vector<bool>(radios.size(), true)) << "every radio's memory is in a file";
}

// Two sessions on one line would garble both transfers: the tool refuses before it asks any radio.
TEST_F(CloneFleet, ADeviceNamedTwiceIsRefusedBeforeAnyRadioIsAsked)
{
    MakeRadios(2);
    const std::string link = files / "cable";
    // A link to the first radio's port, and a settings entry that gives port number 5 the same
    // device.
    std::filesystem::create_symlink(Port(0), link);
    std::filesystem::create_directories(home / ".config/Quib/Dravix");
    std::ofstream(home / ".config/Quib/Dravix/settings") << "[Serial Ports]\nPort5=str:" << Port(0) << "\n#end\n";
    const std::string file = FactoryFile();
    const struct {
        const char* name;
        std::vector<std::string> ports;
    } cases[] = {
        {"one path twice", {"--port", Port(0), "--port", Port(1), "--port", Port(0)}},
        {"a link and the device it leads to", {"--ports", link + "," + Port(1) + "," + Port(0)}},
        {"a number the settings give the device, and its path", {"--ports", "5," + Port(0)}},
        {"one number twice", {"--ports", "5,5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case names the first radio's device twice in some form; the status, the message and
        // a radio with no requests show the refusal came first.
        std::vector<std::string> arguments = {"write", "--yes", file};
        arguments.insert(arguments.end(), c.ports.begin(), c.ports.end());
        const ToolResult result = Run(arguments);
        EXPECT_EQ(result.status, UsageStatus) << result.err;
        EXPECT_TRUE(Contains(result.err, "both lead to")) << result.err;
        for (int i = 0; i < 2; ++i)
            WithRadio(i, [&](TestRadio& r) { EXPECT_EQ(r.Requests(), 0); });
    }
}

// Nothing that can be found out beforehand waits until radios are busy.
TEST_F(CloneFleet, RunsRefusedBeforeAnyRadioIsAsked)
{
    MakeRadios(2);
    const std::string file = FactoryFile();
    const std::string plainFile = files / "not-a-folder";
    // A plain file where a read expects a folder.
    std::ofstream(plainFile) << "x";
    // Usage errors exit with 64. A report or factory file that cannot be opened exits with 21, and
    // an unconfirmed write with 65, each with its message on the error output.
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        int status;
        std::string message;
    } cases[] = {
        {"info on two ports", {"info", "--port", Port(0), "--port", Port(1)}, UsageStatus, "'info' runs on one port"},
        {"a range running backwards", {"write", "--yes", "--ports", "40-33", file}, UsageStatus, "no range of port numbers"},
        {"a range past the last port", {"write", "--yes", "--ports", "250-257", file}, UsageStatus,
         "no range of port numbers"},
        {"an empty item", {"write", "--yes", "--ports", Port(0) + ",," + Port(1), file}, UsageStatus, "empty item"},
        {"an item that is no port", {"write", "--yes", "--ports", "cable", file}, UsageStatus, "'cable' is no port"},
        {"a read without its folder", {"read", "--ports", AllPorts()}, UsageStatus, "needs -o FOLDER/"},
        {"a read into a file", {"read", "--ports", AllPorts(), "-o", plainFile}, UsageStatus, "names no folder"},
        {"a report that cannot be made", {"write", "--yes", "--ports", AllPorts(), "--report", files / "no/r.csv", file},
         21, language.store().Line("GI_Mess_FileErr_Headline", 0)},
        {"a write nobody confirms", {"write", "--ports", AllPorts(), file}, 65,
         language.store().Body("GI_Mess_Confirm_CloneWrite")},
        {"a file that does not open", {"write", "--yes", "--ports", AllPorts(), files / "none.icf"}, 21,
         language.store().Line("GI_Mess_FileErr_Headline", 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ToolResult result = Run(c.arguments);
        EXPECT_EQ(result.status, c.status) << result.err;
        EXPECT_TRUE(Contains(result.err, c.message)) << result.err;
    }
    // No case reached either radio.
    for (int i = 0; i < 2; ++i)
        WithRadio(i, [&](TestRadio& r) { EXPECT_EQ(r.Requests(), 0); });
}

} // namespace
