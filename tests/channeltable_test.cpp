// Channel tables for spreadsheets: every variant's document with channels in three banks goes
// out as a table and back in unchanged, and a table of import cases (shuffled rows, a
// semicolon file with a byte-order mark, a frequency out of band, unknown and missing columns,
// quotes and commas in a name, more channels than the banks can hold) gives exactly its
// problems and its channels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/ChannelClipboard.h"
#include "core/ChannelImport.h"
#include "core/ChannelTable.h"
#include "core/CsvText.h"
#include "core/DocumentImages.h"
#include "core/ImageComparison.h"
#include "core/ImportPreview.h"
#include "model/BankQueries.h"
#include "model/BankResize.h"
#include "model/CellServices.h"
#include "model/ImagePacking.h"
#include "model/InitialImage.h"
#include "model/MemoryMap.h"
#include "model/ModelType.h"
#include "model/RecordKinds.h"
#include "model/datCh.h"
#include "support/CellTestBench.h"
#include "support/MessageCapture.h"

namespace {

// Model types are used as plain ints, the same kind of value the round-trip test takes as its
// parameter.
constexpr int Lmr = static_cast<int>(ModelType::Lmr);
constexpr int RIva446 = static_cast<int>(ModelType::RIva446);
// Sizes of banks 1 to 3. FixtureDocument sets every later bank to 0, so the fixture has 3 + 4 + 2
// = 9 channels.
constexpr int BankSizes[] = {3, 4, 2};
// First receive frequency of channel 0. RIva446 documents start at FreeBandFirst instead.
constexpr int FullBandFirst = 245'000'000;
constexpr int FreeBandFirst = 446'006'250;
constexpr int ChannelStep = 12'500;
constexpr int ToneChoices = 40;
constexpr int PowerSettings = 4;

// Writes channel index, counted from 0 across banks, with values derived from the index. Example:
// index 2 on Lmr gives receive 245025000 and transmit 245037500, one step above because the index
// is even. It also gets tone 2, power 2, compander off and the name "CH 3" padded with spaces. Odd
// indexes transmit on their receive frequency.
void SetChannel(cmcEeprom& image, int modelType, int index)
{
    datCh channel(image.Data());
    channel.LoadRecord(ChannelKindOfModel(modelType), index);
    channel.inUse = true;
    const int first = modelType == RIva446 ? FreeBandFirst : FullBandFirst;
    channel.rxFrequency = first + index * ChannelStep;
    channel.txFrequency = index % 2 ? channel.rxFrequency : channel.rxFrequency + ChannelStep;
    channel.rxTone = {datTone::On, static_cast<std::uint16_t>(index % ToneChoices), 0};
    channel.channel.rfPower = static_cast<std::uint8_t>(index % PowerSettings);
    channel.channel.compander = index % 3 == 0;
    const std::string name = "CH " + std::to_string(index + 1);
    // The name is blanked first because memcpy covers only the characters of "CH n".
    std::memset(channel.name, ' ', sizeof channel.name);
    std::memcpy(channel.name, name.data(), name.size());
    channel.StoreRecord();
}

// The model's new document with channels in banks 1 to 3, with frequencies, tones, powers and
// names that differ from channel to channel; without `channels` the banks hold the slots of the
// new document.
void FixtureDocument(DocumentImages& document, int modelType, bool channels = true)
{
    // The defaults image is built and unpacked first, and the current image is reset from it,
    // before any bank or channel is written.
    document.modelType = modelType;
    BuildInitialImage(document.defaults, modelType);
    UnpackDefaults(document.defaults);
    ResetFromDefaults(document);
    cmcEeprom& image = document.current;
    int index = 0;
    // Channels are numbered on across banks: bank 1 holds 0-2, bank 2 holds 3-6 and bank 3 holds
    // 7-8.
    for (int bank = 0; bank < MemMap::Banks; ++bank) {
        const int size = bank < static_cast<int>(std::size(BankSizes)) ? BankSizes[bank] : 0;
        SetBankSize(image.Data(), bank, size);
        for (int n = 0; n < size; ++n, ++index)
            if (channels)
                SetChannel(image, modelType, index);
    }
    // Pack runs once, after every bank size and channel is written.
    Pack(image, modelType);
}

std::string Exported(const DocumentImages& document, char delimiter = CsvComma)
{
    return ChannelCsv(document.current, document.modelType, delimiter);
}

class ChannelRoundTrip : public testing::TestWithParam<int> {
protected:
    CellTestBench bench;
    MessageCapture messages;
};

TEST_P(ChannelRoundTrip, ExportImportExportIsByteIdenticalAndTheImageEqualsTheOriginal)
{
    // The target gets the same bank sizes but the new document's channel contents, so everything
    // the import writes must come from the table.
    DocumentImages original;
    FixtureDocument(original, GetParam());
    const std::string table = Exported(original);
    // The header and nine channels, each ending in a newline.
    ASSERT_EQ(std::count(table.begin(), table.end(), '\n'), 1 + 3 + 4 + 2);

    DocumentImages target;
    FixtureDocument(target, GetParam(), false);
    // Any problem fails the round trip, warnings included.
    const ChannelImport import = PlanChannelImport(target, ReadCsv(table), {});
    for (const ImportProblem& problem : import.problems)
        ADD_FAILURE() << ProblemLine(problem);
    ASSERT_TRUE(ApplyChannelImport(target, import));
    EXPECT_EQ(import.channels, 9);
    EXPECT_EQ(Exported(target), table);
    // Each row names one setting that differs. The import must give back the original image, not
    // only the same export.
    for (const DifferenceRow& row : CompareImages(original.current, target.current, GetParam()))
        ADD_FAILURE() << row.page << " / " << row.row << " / " << row.column << ": " << row.before << " -> " << row.after;
}

// Indexed by the test parameter 0 to 3 to name each instantiation.
constexpr const char* VariantNames[] = {"Lmr", "Pmr", "VeltPmr", "RIva446"};

std::string VariantName(const testing::TestParamInfo<int>& info)
{
    return VariantNames[info.param];
}

INSTANTIATE_TEST_SUITE_P(Variants, ChannelRoundTrip, testing::Range(0, static_cast<int>(std::size(VariantNames))),
                         VariantName);

// The exported table of the Lmr fixture, changed by a case before it is imported.
using Records = std::vector<CsvRecord>;

// Index of key in the header row, used to address a column by its name.
std::size_t ColumnOf(const Records& records, const std::string& key)
{
    const CsvRecord& header = records.front();
    return static_cast<std::size_t>(std::find(header.begin(), header.end(), key) - header.begin());
}

struct ImportCase {
    const char* name;
    std::function<std::string(Records&)> table;  // changes the records and gives the file text
    // How imported rows are placed; only the AddToTheBanks case sets it.
    ImportTarget target;
    // Row, column and value of every problem, for the document imported into.
    std::function<std::vector<ImportProblem>(const DocumentImages&)> problems;
    // The index into ChannelImportReasons that every problem's reason text must equal.
    int reason;                                  // the line of ChannelImportReasons of every problem
    // Whether ApplyChannelImport must succeed. Expected problems are errors exactly when it must
    // not.
    bool applied;
    // What the document's export must be afterwards, from the original records; empty: unchanged.
    std::function<void(Records&)> expected;
};

std::string Text(const Records& records)
{
    return WriteCsv(records, CsvComma);
}

// Slot numbers given to the extra rows, counting on after bank 1's three channels.
constexpr int FirstSlotAdded = 4;
// Rows count from 1: the header is row 1 and the channels are rows 2 to 10.
constexpr int FirstAddedRow = 11;  // the header, nine channels, then the rows added

// Bank 1 can grow as far as the bank operations let it (the slots the other banks leave, and
// the room of the list memory); the rows past that are refused.
std::vector<ImportProblem> RowsPastTheFirstBank(const DocumentImages& document)
{
    cmcEeprom image;
    // LimitsOfBank works on a copy of the current image, so the const document is left as it is.
    image.Assign(document.current);
    const int largest = LimitsOfBank(image.Data(), 0, RecordKind::ChannelLmr).largest;
    std::vector<ImportProblem> problems;
    // Example: slot 4 is row 11. If bank 1 can grow to L slots, the refused rows run from row 11 +
    // (L + 1) - 4 onward, each reported on the bank column with value "1".
    for (int slot = largest + 1; slot <= MemMap::ChannelSlots; ++slot)
        problems.push_back({FirstAddedRow + slot - FirstSlotAdded, "bank", "1", {}});
    return problems;
}

using Problems = std::vector<ImportProblem>;

// Wraps a fixed problem list in the function form ImportCase expects, for cases whose problems do
// not depend on the document.
std::function<Problems(const DocumentImages&)> Just(Problems problems)
{
    return [problems](const DocumentImages&) { return problems; };
}

const ImportCase ImportCases[] = {
    {"RowsShuffled",
     [](Records& r) {
         // r[0] is the header and stays first. Reversing and swapping only reorders the same
         // channel rows, and the export afterwards must be unchanged.
         std::reverse(r.begin() + 1, r.end());
         std::swap(r[2], r[5]);
         return Text(r);
     },
     {}, Just({}), 0, true, nullptr},
    {"SemicolonWithByteOrderMark", [](Records& r) { return "\xEF\xBB\xBF" + WriteCsv(r, CsvSemicolon); }, {}, Just({}), 0, true,
     nullptr},
    {"FrequencyOutOfBand",
     [](Records& r) {
         // r[4] is the fourth channel, file row 5, which is where the problem is expected.
         r[4][ColumnOf(r, "rx_freq")] = "900.000000";
         return Text(r);
     },
     {}, Just({{4 + 1, "rx_freq", "900.000000", {}}}), 7, false, nullptr},
    {"TransmitValuesRepeatingTheReceiveOnes",
     [](Records& r) {
         int repeated = 0;
         // The export writes "<-" where a transmit value repeats the receive one. Spelling the
         // value out must import to the same channels.
         for (const auto& [tx, rx] : {std::pair{"tx_freq", "rx_freq"}, std::pair{"tx_tone", "rx_tone"}})
             for (std::size_t row = 1; row < r.size(); ++row)
                 if (std::string& value = r[row][ColumnOf(r, tx)]; value == "<-") {
                     value = r[row][ColumnOf(r, rx)];
                     ++repeated;
                 }
         EXPECT_GT(repeated, 0) << "the fixture has channels whose transmit values follow the receive ones";
         return Text(r);
     },
     {}, Just({}), 0, true, nullptr},
    {"UnknownColumnIgnored",
     [](Records& r) {
         // The header gets an unknown column name and each data row a value. Only the header row
         // draws a warning (reason 0), and the import still applies.
         for (CsvRecord& record : r)
             record.push_back(&record == &r.front() ? "colour" : "red");
         return Text(r);
     },
     {}, Just({{1, "colour", "", {}}}), 0, true, nullptr},
    {"MissingColumnKeepsTheValues",
     [](Records& r) {
         // With the name column gone, the document keeps its names, so the export is unchanged.
         const std::size_t name = ColumnOf(r, "name");
         for (CsvRecord& record : r)
             record.erase(record.begin() + static_cast<std::ptrdiff_t>(name));
         return Text(r);
     },
     {}, Just({}), 0, true, nullptr},
    {"QuotesAndCommasInAName",
     [](Records& r) {
         // The name must survive CSV quoting on the way in, and the export must carry it the same
         // way.
         r[1][ColumnOf(r, "name")] = "A,\"B\" C";
         return Text(r);
     },
     {}, Just({}), 0, true, [](Records& r) { r[1][ColumnOf(r, "name")] = "A,\"B\" C"; }},
    {"MoreChannelsThanTheBanksHold",
     [](Records& r) {
         // Copies of the first channel row with slots 4 up to ChannelSlots, all in bank 1. The
         // rows the bank cannot take are errors with reason 6, and nothing is applied.
         const CsvRecord model = r[1];
         for (int slot = FirstSlotAdded; slot <= MemMap::ChannelSlots; ++slot) {
             CsvRecord extra = model;
             extra[ColumnOf(r, "slot")] = std::to_string(slot);
             r.push_back(extra);
         }
         return Text(r);
     },
     {}, RowsPastTheFirstBank, 6, false, nullptr},
    {"AddToTheBanks",
     [](Records& r) {
         // Only the header and the first channel remain.
         r.erase(r.begin() + 2, r.end());
         return Text(r);
     },
     {ImportPlacement::AddToBanks}, Just({}), 0, true,
     [](Records& r) {
         // AddToBanks makes the row a new fourth channel of bank 1, slot 4, placed before bank 2's
         // rows in the export.
         CsvRecord added = r[1];
         added[ColumnOf(r, "slot")] = "4";
         r.insert(r.begin() + 4, added);
     }},
};

class ChannelImportCases : public testing::TestWithParam<ImportCase> {
protected:
    CellTestBench bench;
    MessageCapture messages;
};

TEST_P(ChannelImportCases, GiveTheirProblemsAndChannels)
{
    const ImportCase& c = GetParam();
    DocumentImages document;
    FixtureDocument(document, Lmr);
    const std::string original = Exported(document);
    Records records = ReadCsv(original).records;
    const std::string table = c.table(records);
    cmcEeprom before;
    before.Assign(document.current);

    const ChannelImport import = PlanChannelImport(document, ReadCsv(table), c.target);
    EXPECT_EQ(bench.StatusTexts(), std::vector<std::string>{}) << "the plan speaks of no value the document took";
    std::vector<ImportProblem> problems;
    for (const ImportProblem& problem : import.problems) {
        // The copy leaves out the reason, which the next line checks against the language text
        // separately.
        problems.push_back({problem.row, problem.column, problem.value, {}, problem.error});
        EXPECT_EQ(problem.reason, Globals::Lang().Line(ChannelImportReasons, c.reason)) << ProblemLine(problem);
    }
    std::vector<ImportProblem> expected = c.problems(document);
    // Problems are errors exactly when the import must be refused, otherwise warnings.
    for (ImportProblem& problem : expected)
        problem.error = !c.applied;
    EXPECT_EQ(problems, expected);
    EXPECT_EQ(ApplyChannelImport(document, import), c.applied);
    if (!c.applied) {
        // A refused import must leave every byte of the current image as it was.
        EXPECT_EQ(std::memcmp(before.Data(), document.current.Data(), static_cast<std::size_t>(before.Size())), 0);
        return;
    }
    // The expected export is the original records, changed by the case's expected function when it
    // has one.
    Records after = ReadCsv(original).records;
    if (c.expected)
        c.expected(after);
    EXPECT_EQ(Exported(document), WriteCsv(after, CsvComma));
}

INSTANTIATE_TEST_SUITE_P(Tables, ChannelImportCases, testing::ValuesIn(ImportCases),
                         [](const testing::TestParamInfo<ImportCase>& info) { return std::string(info.param.name); });

class ChannelSheets : public testing::Test {
protected:
    CellTestBench bench;
    MessageCapture messages;
};

// The preview lists each placed row with its table row and the channel it fills, and every
// problem by row, column, value and reason.
TEST_F(ChannelSheets, PreviewNamesTheRowsItPlacesAndEveryProblem)
{
    DocumentImages document;
    FixtureDocument(document, Lmr);
    Records records = ReadCsv(Exported(document)).records;
    records[4][ColumnOf(records, "rx_freq")] = "900.000000";
    for (CsvRecord& record : records)
        record.push_back(&record == &records.front() ? "colour" : "red");
    const CsvTable table = ReadCsv(Text(records));
    const ChannelImport import = PlanChannelImport(document, table, {});

    const auto rows = PreviewRows(import, table);
    ASSERT_EQ(rows.size(), 10u) << "the header and the nine channels";
    EXPECT_EQ(rows[0][0], "Row");
    EXPECT_EQ(rows[0][2], "bank");
    // Preview row 1 is file row 2, the first channel, shown as bank 1 channel 1.
    EXPECT_EQ(rows[1][0], "2");
    EXPECT_EQ(rows[1][1], "1-  1");
    EXPECT_EQ(rows[4][0], "5");
    EXPECT_EQ(rows[4][1], "2-  1") << "the fourth channel is the first of bank 2";
    // The table's columns follow the row and channel columns, hence the offset of 2.
    EXPECT_EQ(rows[4][2 + ColumnOf(records, "rx_freq")], "900.000000");

    // Each problem comes as row, column, value, reason and severity. Only the second and third,
    // the unknown column and the out-of-band frequency, are checked.
    const auto problems = PreviewProblems(import);
    ASSERT_EQ(problems.size(), 3u);
    const std::vector<std::string> unknown{"1", "colour", "", Globals::Lang().Line(ChannelImportReasons, 0), "Warning"};
    const std::vector<std::string> outOfBand{"5", "rx_freq", "900.000000", Globals::Lang().Line(ChannelImportReasons, 7),
                                             "Error"};
    EXPECT_EQ(problems[1], unknown);
    EXPECT_EQ(problems[2], outOfBand);
}

// The system clipboard of a test: what was put there, or what another program put there.
class FakeClipboard final : public TextClipboard {
public:
    void SetText(const std::string& text) override { held = text; }
    std::string Text() const override { return held; }
    std::string held;
};

TEST_F(ChannelSheets, CopiedChannelsAreTabSeparatedRowsWithTheHeader)
{
    DocumentImages document;
    FixtureDocument(document, Lmr);
    FakeClipboard system;
    ChannelClipboard clipboard(system);
    // Index of bank 2's first channel, 3 in this fixture.
    const int firstOfBank2 = BankFirst(document.current.Data(), 1);
    // Two channels starting at index 4, bank 2's second and third.
    clipboard.Copied(document.current, Lmr, {firstOfBank2 + 1, 2});

    Records expected = ReadCsv(Exported(document)).records;
    // Removing bank 1's three rows and bank 2's first, then cutting after two more, leaves the
    // header and the two copied channels.
    expected.erase(expected.begin() + 1, expected.begin() + 5);  // bank 1 and the first of bank 2
    expected.erase(expected.begin() + 3, expected.end());
    EXPECT_EQ(system.held, WriteCsv(expected, CsvTab));
    EXPECT_FALSE(clipboard.ForeignTable()) << "our own copy pastes through the record clipboard";
}

struct ClipboardCase {
    const char* name;
    // Text placed on the fake clipboard; null means the case edits the program's own copy instead.
    const char* text;   // on the clipboard, Windows-1252
    // Record count includes the header row.
    int records;        // of the table it gives; -1: no table
};

// Tab-separated lines become a table whether they end in CR LF or LF alone; a single word and an
// empty clipboard give none. The last case strips the carriage returns from the program's own
// copy, which must still not count as foreign.
const ClipboardCase ClipboardCases[] = {
    {"SpreadsheetRows", "name\trx_freq\r\nA\t446.1\r\nB\t446.2\r\n", 3},
    {"LineFeedsOnly", "name\trx_freq\nA\t446.1\n", 2},
    {"PlainTextIsNoTable", "just a word", -1},
    {"EmptyClipboard", "", -1},
    {"OwnCopyWithItsCarriageReturnsLost", nullptr, -1},
};

TEST_F(ChannelSheets, ForeignTextOnTheClipboardIsATable)
{
    DocumentImages document;
    FixtureDocument(document, Lmr);
    for (const ClipboardCase& c : ClipboardCases) {
        SCOPED_TRACE(c.name);
        FakeClipboard system;
        ChannelClipboard clipboard(system);
        // Each case starts from an own copy, so the clipboard has a record of what it put there;
        // the case then replaces or edits that text.
        clipboard.Copied(document.current, Lmr, {0, 2});
        if (c.text) {
            system.held = c.text;
        } else {
            // Removes every carriage return from the held text.
            std::erase(system.held, '\r');
        }
        const std::optional<CsvTable> table = clipboard.ForeignTable();
        ASSERT_EQ(table.has_value(), c.records >= 0);
        if (table) {
            EXPECT_EQ(static_cast<int>(table->records.size()), c.records);
            // Row 0 is the header; in both table cases the first data row starts with "A".
            EXPECT_EQ(table->records[1][0], "A");
        }
    }
}

} // namespace
