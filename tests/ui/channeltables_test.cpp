// Channel tables through the program's main window: File › Export channels... and Import
// channels... with the test answering the file dialogs and working the preview with clicks,
// and copy and paste of channel rows to and from spreadsheets through the system clipboard.
// Every change is one step that Edit › Undo takes back byte for byte.
#include <gtest/gtest.h>

// Before Qt, whose "slots" keyword the record tables use as a name.
#include "model/CellRequest.h"

#include <QClipboard>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "base/Globals.h"
#include "base/MessageBox.h"
#include "core/ChannelTable.h"
#include "core/indMain.h"
#include "core/ui/ChannelImportDialog.h"
#include "core/ui/cuiMain.h"
#include "core/ui/frmMain.h"
#include "model/BankQueries.h"
#include "model/ImagePacking.h"
#include "model/RecordCommands.h"
#include "model/RecordKinds.h"
#include "model/datCh.h"
#include "overlay/cmcGTex.h"
#include "platform/Cp1252Codes.h"
#include "sheets/ui/cuiSheet.h"
#include "support/ui/ProgramWindow.h"
#include "support/ui/WidgetTest.h"

namespace {

// Descriptor of the first bank's page; the fixture shows this page, and it must still be showing
// after an import.
constexpr char Bank0[] = "[St_ChBank]GI_Sheet_Mch_Lmr,Bank 0";
constexpr int Channels = 8;  // two banks of four
// Interval of the preview watch, and the wait in Settle.
constexpr int PollMs = 10;

// Gives each channel a distinct frequency, so tests can tell which record went where: channel 0
// gets 246,012,500 and channel 1 gets 246,025,000.
std::uint32_t FrequencyOf(int k) { return 246'000'000 + 12'500 * (k + 1); }

std::string ReadBytes(const std::string& path)
{
    // Reads the whole file as binary; a file that cannot be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream is closed at the end of the statement, so the file is complete before the
// next line reads it.
void WriteBytes(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::size_t Column(const std::vector<CsvRecord>& records, const std::string& key)
{
    // records must not be empty; the first record is the header, and the position of the cell
    // named key in it is the column index.
    const CsvRecord& header = records.front();
    return static_cast<std::size_t>(std::find(header.begin(), header.end(), key) - header.begin());
}

// A document of two banks with eight channels, opened from its file as a user starts, the first
// bank's page showing.
class ChannelTables : public WidgetTest {
protected:
    ChannelTables()
    {
        program.Start();
        std::uint8_t* image = Image();
        SetBankMode(image, true);
        for (int k = 0; k < Channels; ++k) {
            datCh record = Channel(k);
            record.rxFrequency = record.txFrequency = FrequencyOf(k);
            // Every channel is in use, which is why the pastes below need the overwrite question
            // answered.
            record.inUse = true;
            record.StoreRecord();
        }
        Pack(program.main->Document().current, 0);
        original = program.home / "original.icf";
        program.main->SetFileName(original);
        // Saving and then opening the file again makes the opened document the baseline:
        // unmodified, with original.icf holding the bytes the undo test compares against.
        program.shell->SaveDocument(false);
        EXPECT_TRUE(program.shell->OpenFile(original));
        program.shell->ShowSheet(Bank0);
    }

    std::uint8_t* Image() { return program.main->Document().current.Data(); }
    // A copy of the whole image, for comparing the document before and after a change.
    std::vector<std::uint8_t> Bytes() { return {Image(), Image() + cmcEeprom::ImageSize}; }
    datCh Channel(int index)
    {
        datCh record(Image());
        record.LoadRecord(ChannelKindOfModel(0), index);
        return record;
    }
    std::string Exported(char delimiter = CsvComma)
    {
        // The reference CSV, built straight from the document; exported files are compared with it
        // and edited imports start from it.
        return ChannelCsv(program.main->Document().current, 0, delimiter);
    }
    std::string Path(const std::string& name) { return program.home / name; }
    // The name of the channel at `index` as the table gives it.
    std::string NameOf(int index)
    {
        const std::vector<CsvRecord> table = ChannelTable(program.main->Document().current, 0, {index, 1});
        // The range {index, 1} asks for one channel, so a header and one row are expected; a table
        // of any other size gives an empty name.
        return table.size() == 2 ? table[1][Column(table, "name")] : std::string();
    }

    // Chooses File › Import channels... for the file `name` holding `text`; `work` runs on the
    // preview (a timer, since the dialog runs its own loop) and must close it.
    void Import(const std::string& text, const std::function<void(ChannelImportDialog&)>& work)
    {
        // The watch must be armed first, because Choose does not return until the modal preview
        // closes.
        WritePreviewWork(work);
        WriteBytes(Path("table.csv"), text);
        program.dialogs.answers.push_back(Path("table.csv"));
        ASSERT_TRUE(program.Choose("File", "Import channels..."));
        EXPECT_TRUE(previewSeen_) << "the preview opened";
    }
    void WritePreviewWork(const std::function<void(ChannelImportDialog&)>& work)
    {
        previewSeen_ = false;
        // Drops the work of an earlier call, so each tick runs only the latest.
        QObject::disconnect(&watch_, nullptr, nullptr, nullptr);
        QObject::connect(&watch_, &QTimer::timeout, [this, work] {
            auto* preview = dynamic_cast<ChannelImportDialog*>(QApplication::activeModalWidget());
            // Ticks that come before the preview opens, or while another modal window is up, find
            // no preview and wait for the next.
            if (!preview)
                return;
            // Stopped before work runs, so work runs only once even if it spins the event loop.
            watch_.stop();
            previewSeen_ = true;
            work(*preview);
        });
        watch_.start(PollMs);
    }
    static void Click(QAbstractButton& button)
    {
        // A real mouse press and release at the button's centre, so the click takes the same path
        // as a user's.
        QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
    }

    // The grid cell of a channel's name on the page showing.
    GridCell NameCell(int channel)
    {
        cuiSheet& page = *program.shell->Sheet();
        // Scans every cell of the page for the name cell whose argument is the channel number.
        for (int row = 0; row < page.Grid().RowCount(); ++row)
            for (int col = 0; col < page.Grid().ColCount(); ++col)
                if (const cmcCellObj& cell = page.CellAt({col, row}); cell.cell == CL_Mch_Text && cell.argument == channel)
                    return {col, row};
        // Non-fatal: the test goes on with a default cell.
        ADD_FAILURE() << "no row for channel " << channel;
        return {};
    }
    // Clicks channel `first` and marks the rows down to `last`.
    void Mark(int first, int last)
    {
        cuiGrid& grid = program.shell->Sheet()->Grid();
        const GridCell cell = NameCell(first);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(cell.col, cell.row).center());
        // Each Shift+Down extends the marking by one row, so Mark(2, 2) only clicks its row and
        // Mark(1, 2) adds one step.
        for (int row = first; row < last; ++row)
            QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
    }
    // A shortcut typed on the page showing, active again after a dialog.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        // After a dialog the main window may not be active, and the key would then not reach the
        // grid.
        program.window->activateWindow();
        cuiGrid& grid = program.shell->Sheet()->Grid();
        grid.setFocus();
        QTest::keyClick(&grid, key, modifiers);
        // Lets the shortcut's work, and any events it posted, run before the test checks the
        // results.
        QApplication::processEvents();
    }
    // The page is built again after the action that changed it.
    void Settle() { QTest::qWait(PollMs); }

    ProgramWindow program;
    std::string original;

    bool previewSeen_ = false;

private:
    QTimer watch_;
};

TEST_F(ChannelTables, ExportWritesTheToolsTableWithTheDelimiterChosen)
{
    program.dialogs.filterAnswer = 1;  // the semicolon filter
    program.dialogs.answers.push_back(Path("out.csv"));
    ASSERT_TRUE(program.Choose("File", "Export channels..."));
    ASSERT_EQ(program.dialogs.asked.size(), 1u);
    // The suggested name is the document's file name, original.icf, with the csv extension.
    EXPECT_EQ(program.dialogs.asked[0].request.fileName, "original.csv");
    EXPECT_EQ(ReadBytes(Path("out.csv")), Exported(CsvSemicolon));
    EXPECT_NE(ReadBytes(Path("out.csv")).find("bank;bank_name;slot"), std::string::npos);
    EXPECT_TRUE(program.messages.shown.empty());
}

TEST_F(ChannelTables, AnExportThatCannotBeWrittenSaysWhere)
{
    // A file in a directory that does not exist cannot be created, so the export must fail.
    const std::string nowhere = Path("missing") + "/out.csv";
    program.dialogs.answers.push_back(nowhere);
    ASSERT_TRUE(program.Choose("File", "Export channels..."));
    ASSERT_EQ(program.messages.shown.size(), 1u);
    EXPECT_NE(program.messages.shown[0].text.find(nowhere), std::string::npos) << program.messages.shown[0].text;
    // Only the icon bits of the flags are compared, and they must be the stop icon.
    EXPECT_EQ(program.messages.shown[0].flags & mb::IconMask, mb::IconStop);
    EXPECT_FALSE(std::filesystem::exists(nowhere));
}

TEST_F(ChannelTables, AnImportWithAnErrorNamesItAndCannotBeApplied)
{
    const std::vector<std::uint8_t> before = Bytes();
    std::vector<CsvRecord> records = ReadCsv(Exported()).records;
    records[3][Column(records, "rx_freq")] = "900.000000";  // the third channel's
    Import(WriteCsv(records, CsvComma), [](ChannelImportDialog& preview) {
        EXPECT_FALSE(preview.ApplyButton().isEnabled());
        ASSERT_EQ(preview.Problems().topLevelItemCount(), 1);
        const QTreeWidgetItem& problem = *preview.Problems().topLevelItem(0);
        EXPECT_EQ(problem.text(0), "4");
        EXPECT_EQ(problem.text(1), "rx_freq");
        EXPECT_EQ(problem.text(2), "900.000000");
        EXPECT_FALSE(problem.text(3).isEmpty()) << "the reason";
        Click(preview.AddToBanks());
        EXPECT_FALSE(preview.ApplyButton().isEnabled()) << "adding to the banks has the same error";
        // The work must close the preview, or Choose would not return.
        preview.reject();
    });
    EXPECT_TRUE(Bytes() == before);
    EXPECT_FALSE(program.main->Modified());
}

TEST_F(ChannelTables, AGoodImportIsOneStepThatUndoTakesBackByteForByte)
{
    const std::vector<std::uint8_t> before = Bytes();
    const std::string file = ReadBytes(original);
    std::vector<CsvRecord> records = ReadCsv(Exported()).records;
    // records[1] is the first channel, which is checked below as NameOf(0).
    records[1][Column(records, "name")] = "DEPOT";
    records.push_back(records[5]);  // a fifth channel in bank 2
    // records[5] is channel 4, the first channel of bank 2; as slot 5 it adds a channel, so bank 2
    // grows to 5 and the preview lists 9 rows.
    records.back()[Column(records, "slot")] = "5";
    Import(WriteCsv(records, CsvComma), [](ChannelImportDialog& preview) {
        EXPECT_EQ(preview.Rows().topLevelItemCount(), Channels + 1);
        // Row 8 is the added channel, shown as bank 2, slot 5.
        EXPECT_EQ(preview.Rows().topLevelItem(Channels)->text(1), "2-  5");
        ASSERT_TRUE(preview.ApplyButton().isEnabled());
        Click(preview.ApplyButton());
    });
    Settle();
    EXPECT_EQ(NameOf(0), "DEPOT");
    EXPECT_EQ(BankSize(Image(), 1), 5);
    EXPECT_TRUE(program.main->Modified());
    ASSERT_NE(program.shell->Sheet(), nullptr);
    EXPECT_EQ(program.shell->Sheet()->Descriptor(), Bank0) << "the page showing stays";
    // A single undo step names all 9 rows of the file.
    EXPECT_EQ(program.FirstItem("Edit"), "Undo: 9 channels imported");

    ASSERT_TRUE(program.Choose("Edit", "Undo: 9 channels imported"));
    EXPECT_TRUE(Bytes() == before) << "the whole import taken back";
    EXPECT_FALSE(program.main->Modified());
    program.shell->SaveDocument(false);
    EXPECT_TRUE(ReadBytes(original) == file) << "saved again, the file is the one opened";
}

TEST_F(ChannelTables, CopiedRowsGoToTheClipboardAsTabSeparatedTextAndPasteAsBefore)
{
    Mark(1, 2);
    Press(Qt::Key_C);
    // {1, 2} covers channels 1 and 2, the rows that Mark(1, 2) selected.
    const std::string expected = WriteCsv(ChannelTable(program.main->Document().current, 0, {1, 2}), CsvTab);
    // The clipboard holds the table converted from Cp1252 to UTF-8.
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), Cp1252ToUtf8(expected));
    EXPECT_NE(expected.find("bank\tbank_name\tslot"), std::string::npos);

    Mark(2, 2);
    program.messages.QueueAnswer(mb::IdOk);  // overwrite the channels in use
    Press(Qt::Key_V);
    EXPECT_EQ(Channel(2).rxFrequency, FrequencyOf(1)) << "our own copy pastes through the record clipboard";
    EXPECT_EQ(Channel(3).rxFrequency, FrequencyOf(2));
}

TEST_F(ChannelTables, PastedSpreadsheetRowsAreImportedAtTheFocusedSlotAsOneStep)
{
    const std::vector<std::uint8_t> before = Bytes();
    // Rows from outside the program, with only a name and a frequency: 246.6 is stored as
    // 246,600,000 below.
    QGuiApplication::clipboard()->setText("name\trx_freq\r\nALPHA\t246.5\r\nBETA\t246.6\r\n");
    Mark(2, 2);
    // The answer is queued before the paste, since the overwrite question is asked while the paste
    // runs.
    program.messages.QueueAnswer(mb::IdOk);
    Press(Qt::Key_V);
    Settle();
    ASSERT_EQ(program.messages.shown.size(), 1u) << "channels in use are overwritten only when the user agrees";
    EXPECT_EQ(program.messages.shown[0].text, Globals::Lang().Body(OverwriteQuestion));
    EXPECT_EQ(NameOf(2), "ALPHA");
    EXPECT_EQ(Channel(3).rxFrequency, 246'600'000u);
    // Two rows pasted at channel 2 fill channels 2 and 3, and channel 4 keeps its frequency.
    EXPECT_EQ(Channel(4).rxFrequency, FrequencyOf(4)) << "bank 2 is where it was";
    EXPECT_EQ(program.FirstItem("Edit"), "Undo: 2 channels imported");

    ASSERT_TRUE(program.Choose("Edit", "Undo: 2 channels imported"));
    EXPECT_TRUE(Bytes() == before);
}

TEST_F(ChannelTables, PastedRowsOverChannelsInUseAreNotPastedWhenTheUserCancels)
{
    const std::vector<std::uint8_t> before = Bytes();
    QGuiApplication::clipboard()->setText("name\trx_freq\r\nALPHA\t246.5\r\n");
    Mark(2, 2);
    // Cancelling the overwrite question must leave both the image and the modified flag untouched.
    program.messages.QueueAnswer(mb::IdCancel);
    Press(Qt::Key_V);
    Settle();
    EXPECT_EQ(program.messages.shown.size(), 1u);
    EXPECT_TRUE(Bytes() == before);
    EXPECT_FALSE(program.main->Modified());
}

TEST_F(ChannelTables, PastedRowsWithAnErrorShowTheProblemsAndApplyNothing)
{
    const std::vector<std::uint8_t> before = Bytes();
    // 900 fails the frequency check, as it does in the import test, so the paste opens the preview
    // with a problem listed.
    QGuiApplication::clipboard()->setText("name\trx_freq\r\nALPHA\t900\r\n");
    Mark(2, 2);
    // Armed before Press, because the paste opens the preview modally and Press returns only after
    // it closes.
    WritePreviewWork([](ChannelImportDialog& preview) {
        EXPECT_FALSE(preview.ApplyButton().isEnabled());
        EXPECT_FALSE(preview.ReplaceAll().isVisible()) << "a paste goes where it is pasted";
        EXPECT_EQ(preview.Problems().topLevelItemCount(), 1);
        // Closes the preview without applying anything.
        preview.reject();
    });
    Press(Qt::Key_V);
    EXPECT_TRUE(previewSeen_) << "the problems were shown";
    EXPECT_TRUE(Bytes() == before);
}

} // namespace
