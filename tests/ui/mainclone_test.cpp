// Clone Read, Clone Write and Clone Information from the program's main window against the test
// radio behind a pseudo-terminal, reached through the port number the user chose: the menus,
// the port and clone password dialogs, the progress and the information window as a user meets
// them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <deque>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "base/MessageBox.h"
#include "cells/CellIds.h"
#include "clone/ComPortSettings.h"
#include "clone/ui/CloneProgressWindow.h"
#include "core/CloneCommands.h"
#include "core/RadioBackups.h"
#include "core/indMain.h"
#include "core/ui/BackupListDialog.h"
#include "core/ui/WritePreviewWindow.h"
#include "core/ui/cuiMain.h"
#include "core/ui/frmMain.h"
#include "model/BankQueries.h"
#include "model/InitialImage.h"
#include "model/MemoryMap.h"
#include "sheets/ui/cuiInformation.h"
#include "sheets/ui/cuiSheet.h"
#include "support/MapComPortOverrides.h"
#include "support/PtyRadioLink.h"
#include "support/TempFolder.h"
#include "support/ui/ProgramWindow.h"
#include "support/ui/WidgetTest.h"

namespace {

// Model index that the radio's starting image is built for and that the write tests switch the
// document to; after a read the document and the settings are expected to report this same model.
constexpr int RIva446 = 3;
// Port number that `overrides` maps to the pseudo-terminal of `link`; ChooseRadioPort types it
// into the port dialog.
constexpr int RadioPort = 1;
// The settings hold this port at start, and no override is mapped to it, so a clone only reaches
// the test radio after ChooseRadioPort has moved the settings to RadioPort.
constexpr int UnusedPort = 9;
// Set on the test radio by the tests of a locked radio and typed into the clone password dialog;
// after a successful read the settings are expected to hold it.
constexpr char Password[] = "Key#7";

// Members are built in declaration order: the radio, its link, the port overrides, their
// installation and the data folder all exist before `program` is constructed, and they are
// destroyed after it. The timer and the answer queue come after `program`, so they are destroyed
// before it.
class MainClone : public WidgetTest {
protected:
    MainClone()
    {
        // Before the program starts, the radio's memory is filled from the image BuildInitialImage
        // gives for RIva446, so a read returns a document of that model.
        cmcEeprom image;
        image.Resize(cmcEeprom::ImageSize);
        BuildInitialImage(image, RIva446);
        // Only the first TestRadio::MemorySize bytes of the image are copied into the radio.
        WithRadio([&](TestRadio& r) { std::memcpy(r.Memory().data(), image.Data(), TestRadio::MemorySize); });
        program.settings.comPort = UnusedPort;
        program.Start();
        // On every tick the timer offers the active modal window to the front answer only. That
        // answer is dropped once it claims the window, so answers are used in the order they were
        // queued.
        QObject::connect(&modalTimer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // If the front answer does not claim the window, it stays queued, and the window is
            // offered again on the next tick; later answers are never tried out of turn.
            if (modal && !modalAnswers.empty() && modalAnswers.front()(modal))
                modalAnswers.pop_front();
        });
        // A timer is used because the program's modal windows run their own event loops, and Qt
        // timers still fire inside those loops.
        modalTimer.start(ModalPollMs);
    }

    // The program's own modal windows are answered in turn by these, each of which says whether
    // the window was its own.
    template <typename Window>
    void OnModal(std::function<void(Window&)> answer)
    {
        // For a window of another type the wrapper returns false without calling `answer`, so the
        // answer waits for its own window.
        modalAnswers.push_back([answer](QWidget* modal) {
            auto* window = dynamic_cast<Window*>(modal);
            if (window)
                answer(*window);
            return window != nullptr;
        });
    }
    // The next preview of a write: its lines kept in `lines` when given, then Write or Cancel.
    void AnswerPreview(bool write, std::vector<std::string>* lines = nullptr, std::string* note = nullptr)
    {
        // `lines` and `note` are captured as pointers, so the objects they point to must still be
        // alive when the preview opens; in these tests that happens during the Clone call that
        // follows.
        OnModal<WritePreviewWindow>([=, this](WritePreviewWindow& window) {
            if (lines)
                *lines = ListLines(window.List());
            if (note)
                *note = window.Note().text().toStdString();
            // The radio's request count is taken while the preview is up, so a test can check
            // afterwards that nothing reached the radio once the preview was cancelled.
            radioRequestsAtPreview = RadioRequests();
            QTest::mouseClick(write ? window.WriteButton() : window.CancelButton(), Qt::LeftButton);
        });
    }
    // Every item of the list, the rows under their page indented: "  setting | before | after".
    static std::vector<std::string> ListLines(QTreeWidget& list)
    {
        // Each top-level item is a page and each of its children is one changed setting. For
        // example, one page with one row gives {"Common settings", "  Timers / Time-out time |
        // 60.000 s | 90.000 s"}, with columns 0, 1 and 2 joined by " | ".
        std::vector<std::string> lines;
        for (int top = 0; top < list.topLevelItemCount(); ++top) {
            QTreeWidgetItem* item = list.topLevelItem(top);
            lines.push_back(item->text(0).toStdString());
            for (int n = 0; n < item->childCount(); ++n) {
                QTreeWidgetItem* row = item->child(n);
                lines.push_back("  " + row->text(0).toStdString() + " | " + row->text(1).toStdString() + " | " +
                                row->text(2).toStdString());
            }
        }
        return lines;
    }
    int RadioRequests()
    {
        int requests = 0;
        // Every look at the radio's state in this fixture goes through WithRadio and the link,
        // never through `radio` directly.
        WithRadio([&](TestRadio& r) { requests = r.Requests(); });
        return requests;
    }
    int RadioWrittenCount()
    {
        int written = 0;
        // Counts the addresses whose Written flag is set; the cancelled-write tests compare this
        // count with a bound to see that the write stopped partway.
        WithRadio([&](TestRadio& r) { written = static_cast<int>(std::count(r.Written().begin(), r.Written().end(), true)); });
        return written;
    }

    // Adapts a void callback to link.WithRadio, whose callback returns a value; the 0 returned
    // here is not used.
    void WithRadio(const std::function<void(TestRadio&)>& use)
    {
        link.WithRadio([&](TestRadio& r) {
            use(r);
            return 0;
        });
    }
    std::vector<uint8_t> RadioMemory()
    {
        std::vector<uint8_t> memory;
        // A copy of the radio's whole memory, for comparing it before and after a clone.
        WithRadio([&](TestRadio& r) { memory = r.Memory(); });
        return memory;
    }

    // The port the radio is on, chosen in the port dialog.
    void ChooseRadioPort()
    {
        // The answer is set up before the menu item is chosen, since the modal port dialog opens
        // from that item.
        program.AnswerDialog("cuiPortDialog", QString::number(RadioPort));
        ASSERT_TRUE(program.Choose("Port", "Other port..."));
        // Once the choice is stored, later clones open the pseudo-terminal through the override.
        ASSERT_EQ(program.settings.comPort, RadioPort);
    }

    // Chooses the clone command and waits for its end; the window is disabled meanwhile.
    void Clone(const QString& item)
    {
        ASSERT_TRUE(program.Choose("Clone", item));
        // The wait is on the manager's busy flag rather than on a window, so isEnabled is checked
        // only after the clone has ended.
        ASSERT_TRUE(program.WaitUntil([&] { return !program.main->Session().Manager().IsBusy(); }));
        EXPECT_TRUE(program.window->isEnabled());
    }

    std::vector<std::string> Texts()
    {
        // The text of every message box the program showed, in order, for the checks and for the
        // failure output.
        std::vector<std::string> texts;
        for (const auto& shown : program.messages.shown)
            texts.push_back(shown.text);
        return texts;
    }
    // Message text for a key in the program's current language, so the expectations follow the
    // overlay instead of fixed English.
    std::string Body(const char* key) { return program.lang.Body(key); }
    bool Shown(const std::string& text)
    {
        const std::vector<std::string> texts = Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    // The progress window once data moves in the transfer whose step line reads `step`.
    CloneProgressWindow* MovingProgress(const std::string& step)
    {
        // Returns the visible progress window whose step line equals `step` once the manager
        // reports that bytes have been transferred; it stays nullptr if WaitUntil gives up. The
        // tests pass an empty step for a plain read and for a write without its backup read.
        CloneProgressWindow* moving = nullptr;
        program.WaitUntil([&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* window = dynamic_cast<CloneProgressWindow*>(widget); window && window->isVisible())
                    if (window->Step().toStdString() == step && program.main->Session().Manager().Transferred() > 0)
                        moving = window;
            return moving != nullptr;
        });
        return moving;
    }
    // A write without its backup read, once its data moves.
    CloneProgressWindow* WritingWithoutBackup()
    {
        // With backupBeforeWrite at 0 the write has no backup step, and MovingProgress("") finds
        // it. Messages are cleared after the port is chosen, so only the write's messages remain.
        program.shell->ChangeModel(RIva446);
        program.settings.backupBeforeWrite = 0;
        ChooseRadioPort();
        program.messages.shown.clear();
        EXPECT_TRUE(program.Choose("Clone", "Write to radio..."));
        return MovingProgress("");
    }
    std::vector<std::filesystem::path> Backups()
    {
        std::vector<std::filesystem::path> found;
        // A missing folder means there are no backups yet; it is not an error.
        if (std::filesystem::exists(BackupsFolder()))
            for (const auto& entry : std::filesystem::directory_iterator(BackupsFolder()))
                found.push_back(entry.path());
        return found;
    }
    // DataFolder points XDG_DATA_HOME at data.folder, so the program's backups are expected in its
    // rt5064n/backups subfolder.
    std::filesystem::path BackupsFolder() const { return std::filesystem::path(data.folder.Path()) / "rt5064n/backups"; }
    bool RadioRegionIs(const std::vector<uint8_t>& memory)
    {
        // Compares only the first TestRadio::MemorySize bytes of the document's image, the part
        // that mirrors the radio's memory.
        return std::memcmp(program.main->Document().current.Data(), memory.data(), TestRadio::MemorySize) == 0;
    }

    TestRadio radio;
    PtyRadioLink link{radio, false};
    // Maps RadioPort to the link's device path, so the program opens the pseudo-terminal when it
    // uses that port number.
    MapComPortOverrides overrides{{{RadioPort, link.Path()}}};
    // Installed before the program's clone link exists, as the program does.
    struct InstalledOverrides {
        // `overrides` is declared before `installed`, so it is destroyed only after this
        // destructor has uninstalled it.
        explicit InstalledOverrides(const ComPortOverrides& o) { SetComPortOverrides(&o); }
        ~InstalledOverrides() { SetComPortOverrides(nullptr); }
    } installed{overrides};
    // Backups go to a folder of the test's own.
    struct DataFolder {
        // `folder` is a member, so it is created before this constructor body runs and its path
        // exists when it is exported.
        DataFolder() { setenv("XDG_DATA_HOME", folder.Path().c_str(), 1); }
        ~DataFolder() { unsetenv("XDG_DATA_HOME"); }
        TempFolder folder;
    } data;
    // Started in the fixture's constructor body, after the overrides and the data folder are in
    // place.
    ProgramWindow program;
    static constexpr int ModalPollMs = 20;
    QTimer modalTimer;
    std::deque<std::function<bool(QWidget*)>> modalAnswers;
    // Stays -1 until a preview is answered through AnswerPreview.
    int radioRequestsAtPreview = -1;
};

TEST_F(MainClone, ReadOfALockedRadioAsksThePasswordAndGivesAnUntitledModifiedDocument)
{
    // The locked radio makes the read ask for the password, which is answered before the menu item
    // is chosen.
    WithRadio([](TestRadio& r) { r.SetPassword(Password); });
    ChooseRadioPort();
    program.AnswerDialog("cuiClonePasswordDialog", Password);
    ASSERT_TRUE(program.Choose("Clone", "Read from radio..."));
    EXPECT_FALSE(program.window->isEnabled()) << "disabled while the radio is read";
    ASSERT_TRUE(program.WaitUntil([&] { return !program.main->Session().Manager().IsBusy(); }));

    // A read leaves the document untitled and modified, because it came from the radio and not
    // from a file.
    EXPECT_TRUE(program.window->isEnabled());
    EXPECT_TRUE(program.messages.shown.empty()) << testing::PrintToString(Texts());
    EXPECT_EQ(program.settings.clonePassword, Password);
    EXPECT_TRUE(RadioRegionIs(RadioMemory()));
    EXPECT_EQ(program.main->ModelType(), RIva446);
    EXPECT_EQ(program.settings.modelType, RIva446) << "the next start opens the radio's model";
    EXPECT_TRUE(program.main->FileName().empty());
    EXPECT_TRUE(program.main->Modified());
    EXPECT_EQ(program.window->windowTitle().toStdString(), "Untitled[*] - RT5064N Radio Programmer");
}

// Closing the window during a read offers the progress window's Cancel; either way the window
// stays, so that the end of the operation is seen.
TEST_F(MainClone, ClosingDuringAReadOffersItsCancelAndKeepsTheWindow)
{
    ChooseRadioPort();
    const cmcEeprom& current = program.main->Document().current;
    const std::vector<uint8_t> before(current.Data(), current.Data() + current.Size());
    // IdOk to the close question stops the read, so the document keeps its earlier bytes. IdCancel
    // lets the read finish, so the document then matches the radio. In both cases exactly one
    // question is shown.
    const struct {
        const char* name;
        int answer;
        bool read;
    } cases[] = {
        {"stop it", mb::IdOk, false},
        {"let it run", mb::IdCancel, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        program.messages.shown.clear();
        // Queued before close(), so the question that close() raises is answered at once.
        program.messages.QueueAnswer(c.answer);
        ASSERT_TRUE(program.Choose("Clone", "Read from radio..."));
        ASSERT_NE(MovingProgress(""), nullptr);
        // close() is refused while the clone runs, whatever the answer.
        EXPECT_FALSE(program.window->close());
        EXPECT_TRUE(program.window->isVisible());
        ASSERT_TRUE(program.WaitUntil([&] { return !program.main->Session().Manager().IsBusy(); }));
        ASSERT_EQ(program.messages.shown.size(), 1u) << testing::PrintToString(Texts());
        EXPECT_EQ(program.messages.shown[0].text, Body("GI_Mess_Close_CloneRunning"));
        EXPECT_EQ(RadioRegionIs(RadioMemory()), c.read);
        EXPECT_EQ(std::equal(before.begin(), before.end(), current.Data()), !c.read);
        EXPECT_TRUE(program.window->isVisible());
    }
}

TEST_F(MainClone, ClosingDuringAWriteAsksTheWritesOwnQuestion)
{
    ASSERT_NE(WritingWithoutBackup(), nullptr);
    // With the write running, close() raises the write's own cancel confirmation and not the close
    // question; IdOk stops the write before its success message.
    program.messages.QueueAnswer(mb::IdOk);
    EXPECT_FALSE(program.window->close());
    ASSERT_TRUE(program.WaitUntil([&] { return !program.main->Session().Manager().IsBusy(); }));
    EXPECT_TRUE(Shown(Body("GI_Mess_SafeWrite_ConfirmCancel")));
    EXPECT_FALSE(Shown(Body("GI_Mess_Close_CloneRunning")));
    EXPECT_FALSE(Shown(Body("GI_Mess_CloneWrite_Succeeded")));
    EXPECT_LT(RadioWrittenCount(), 0x7000) << "stopped before the end";
}

TEST_F(MainClone, InformationShowsTheRadiosRecordInTheInformationWindow)
{
    ChooseRadioPort();
    ASSERT_TRUE(program.Choose("Clone", "Radio information..."));
    ASSERT_TRUE(program.WaitUntil([&] { return !program.main->Session().Manager().IsBusy(); }));
    // The record the test radio holds, read after the command ended and compared with the one the
    // session's commands kept.
    const std::vector<uint8_t> record = [&] {
        std::vector<uint8_t> info;
        WithRadio([&](TestRadio& r) { info = r.InfoRecord(); });
        return info;
    }();
    const InfoRecordBytes& kept = program.main->Session().Commands().InfoRecord();
    EXPECT_TRUE(std::equal(kept.begin(), kept.end(), record.begin(), record.end()));
    cuiInformation* window = nullptr;
    ASSERT_TRUE(program.WaitUntil([&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* info = qobject_cast<cuiInformation*>(widget); info && info->isVisible())
                window = info;
        return window != nullptr;
    }));
    // The main window stays disabled until the information window is closed.
    EXPECT_FALSE(program.window->isEnabled()) << "the owner waits for the window";
    // The model is two lines, the model's name over the word "model": its row is high enough
    // for both.
    cuiGrid& grid = window->Sheet().Grid();
    int modelRow = -1;
    // Every cell is scanned for the row whose cell id is CL_CloneInfo_Model; if there were
    // several, the last one found would win.
    for (int row = 0; row < grid.RowCount(); ++row)
        for (int col = 0; col < grid.ColCount(); ++col)
            if (window->Sheet().CellAt({col, row}).cell == CL_CloneInfo_Model)
                modelRow = row;
    ASSERT_GE(modelRow, 0);
    EXPECT_GE(grid.RowHeight(modelRow), 2 * grid.fontMetrics().height());
    // The main window is enabled again only after the information window closes, hence the wait.
    QTest::keyClick(window->OkButton(), Qt::Key_Return);
    EXPECT_TRUE(program.WaitUntil([&] { return program.window->isEnabled(); }));
}

TEST_F(MainClone, WriteAsksSendsAndLeavesTheRadioHoldingTheNormalizedImage)
{
    program.messages.QueueAnswer(mb::IdOk);
    program.shell->ChangeModel(RIva446);
    program.messages.shown.clear();
    // The 0xEE fill marks every byte the write does not touch, and the password locks the radio,
    // so the write needs the password dialog.
    WithRadio([](TestRadio& r) {
        std::fill(r.Memory().begin(), r.Memory().end(), 0xEE);
        r.SetPassword(Password);
    });
    ChooseRadioPort();
    program.AnswerDialog("cuiClonePasswordDialog", Password);
    // Answers the preview with Write; an empty modalAnswers afterwards proves the preview
    // appeared.
    AnswerPreview(true);
    Clone("Write to radio...");

    const std::vector<std::string> texts = Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), Body("GI_Mess_SafeWrite_Verified")) << "read back after the write";
    EXPECT_TRUE(Shown(Body("GI_Mess_CloneWrite_Succeeded")));
    EXPECT_FALSE(Shown(Body("GI_Mess_Confirm_CloneWrite"))) << "the preview asks instead";
    EXPECT_TRUE(modalAnswers.empty()) << "the preview was shown";
    EXPECT_EQ(Backups().size(), 1u) << "the radio's memory is kept before the write";
    InfoRecordBytes record{};
    WithRadio([&](TestRadio& r) {
        const std::vector<uint8_t> info = r.InfoRecord();
        std::copy(info.begin(), info.end(), record.begin());
    });
    // PrepareWriteImage rebuilds, from the document and the radio's info record, the image and the
    // address range a write sends; the radio must match that image inside the range.
    cmcEeprom expected;
    AddressRange range{};
    ASSERT_TRUE(PrepareWriteImage(program.main->Document(), record, expected, range));
    const std::vector<uint8_t> memory = RadioMemory();
    EXPECT_EQ(std::memcmp(memory.data() + range.first, expected.Data() + range.first, range.last - range.first + 1), 0);
    // Reads the byte just below range.first, so this relies on range.first being above 0; that
    // byte must still hold the 0xEE fill.
    EXPECT_EQ(memory[range.first - 1], 0xEE) << "nothing below the written range";
    EXPECT_FALSE(program.main->Modified()) << "a write changes nothing in the document";
}

TEST_F(MainClone, WriteOfAnOverflowedPoolIsRefusedAndNothingIsWritten)
{
    program.messages.QueueAnswer(mb::IdOk);
    program.shell->ChangeModel(RIva446);
    std::uint8_t* image = program.main->Document().current.Data();
    // The bank sizes and the alias count are set to exceed the pool, so the write is refused with
    // the overflow message and every byte of the radio keeps its 0xEE fill.
    for (int bank = 0; bank < 8; ++bank)
        SetBankSize(image, bank, 30);
    SetAliasCount(image, 100);
    WithRadio([](TestRadio& r) { std::fill(r.Memory().begin(), r.Memory().end(), 0xEE); });
    ChooseRadioPort();
    program.messages.shown.clear();
    Clone("Write to radio...");
    const std::vector<std::string> texts = Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), Body("GI_AppMess_ChErr_Overflow"));
    const std::vector<uint8_t> memory = RadioMemory();
    EXPECT_TRUE(std::all_of(memory.begin(), memory.end(), [](uint8_t b) { return b == 0xEE; }));
}

TEST_F(MainClone, ASilentRadioLeavesTheDocumentAsItWas)
{
    ChooseRadioPort();
    // NoAnswer makes the read fail. Exactly one message with the stop icon is shown, and the
    // document's bytes and its modified flag stay as before.
    WithRadio([](TestRadio& r) { r.SetFault(TestRadio::Fault::NoAnswer); });
    const cmcEeprom& current = program.main->Document().current;
    const std::vector<uint8_t> before(current.Data(), current.Data() + current.Size());
    Clone("Read from radio...");
    ASSERT_EQ(program.messages.shown.size(), 1u);
    EXPECT_EQ(program.messages.shown[0].flags & mb::IconStop, mb::IconStop) << program.messages.shown[0].text;
    EXPECT_TRUE(std::equal(before.begin(), before.end(), current.Data()));
    EXPECT_FALSE(program.main->Modified());
}

TEST_F(MainClone, ACancelledReadLeavesTheDocumentAsItWas)
{
    ChooseRadioPort();
    const cmcEeprom& current = program.main->Document().current;
    const std::vector<uint8_t> before(current.Data(), current.Data() + current.Size());
    ASSERT_TRUE(program.Choose("Clone", "Read from radio..."));
    CloneProgressWindow* progress = MovingProgress("");
    ASSERT_NE(progress, nullptr);
    // Cancel is clicked only after data moves, so it interrupts a running transfer; no message
    // follows the cancel.
    QTest::mouseClick(progress->CancelButton(), Qt::LeftButton);
    ASSERT_TRUE(program.WaitUntil([&] { return !program.main->Session().Manager().IsBusy(); }));

    EXPECT_TRUE(program.messages.shown.empty()) << testing::PrintToString(Texts());
    EXPECT_TRUE(std::equal(before.begin(), before.end(), current.Data()));
    EXPECT_FALSE(program.main->Modified());
    EXPECT_TRUE(program.window->isEnabled());
}

TEST_F(MainClone, ACancelledWriteAsksFirstAndNamesTheBackupOfTheRadio)
{
    program.shell->ChangeModel(RIva446);
    const std::vector<uint8_t> original = RadioMemory();
    ChooseRadioPort();
    program.messages.shown.clear();
    AnswerPreview(true);
    ASSERT_TRUE(program.Choose("Clone", "Write to radio..."));
    ASSERT_NE(MovingProgress(program.lang.Line("GI_Mess_SafeWrite_Steps", 0)), nullptr) << "the backup read first";
    CloneProgressWindow* writing = MovingProgress(program.lang.Line("GI_Mess_SafeWrite_Steps", 1));
    ASSERT_NE(writing, nullptr);
    QTest::keyClick(writing, Qt::Key_Escape);
    ASSERT_TRUE(program.WaitUntil([&] { return !program.main->Session().Manager().IsBusy(); }));

    EXPECT_TRUE(Shown(Body("GI_Mess_SafeWrite_ConfirmCancel")));
    EXPECT_FALSE(Shown(Body("GI_Mess_CloneWrite_Succeeded")));
    const std::vector<std::filesystem::path> backups = Backups();
    ASSERT_EQ(backups.size(), 1u);
    std::string partly = Body("GI_Mess_SafeWrite_PartlyWritten");
    // The partly-written message names the backup file, which is put in place of its %s.
    partly.replace(partly.find("%s"), 2, backups.front().string());
    EXPECT_TRUE(Shown(partly)) << testing::PrintToString(Texts());
    // The backups folder must carry only the owner's permission bits.
    EXPECT_EQ(std::filesystem::status(BackupsFolder()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    int written = 0;
    WithRadio([&](TestRadio& r) { written = static_cast<int>(std::count(r.Written().begin(), r.Written().end(), true)); });
    EXPECT_GT(written, 0);
    EXPECT_LT(written, 0x7000) << "stopped before the end";
}

TEST_F(MainClone, CancelOfAWriteAnsweredNoGoesOnWriting)
{
    CloneProgressWindow* writing = WritingWithoutBackup();
    ASSERT_NE(writing, nullptr);
    // IdCancel to the cancel confirmation lets the write go on to its success message, and with
    // backupBeforeWrite at 0 no backup is made.
    program.messages.QueueAnswer(mb::IdCancel);
    QTest::mouseClick(writing->CancelButton(), Qt::LeftButton);
    ASSERT_TRUE(program.WaitUntil([&] { return !program.main->Session().Manager().IsBusy(); }));
    EXPECT_TRUE(Shown(Body("GI_Mess_SafeWrite_ConfirmCancel")));
    EXPECT_TRUE(Shown(Body("GI_Mess_CloneWrite_Succeeded")));
    EXPECT_TRUE(Backups().empty()) << "the setting turned the backup off";
}

TEST_F(MainClone, AReadBackThatFindsAnotherByteNamesItsAddress)
{
    program.shell->ChangeModel(RIva446);
    WithRadio([](TestRadio& r) { r.SetFault(TestRadio::Fault::CorruptStoredByte); });
    ChooseRadioPort();
    program.messages.shown.clear();
    AnswerPreview(true);
    Clone("Write to radio...");
    std::string differs = Body("GI_Mess_SafeWrite_Differs");
    // The radio's fault makes the read-back differ, and the expected message puts "0200" in place
    // of %s as the address.
    differs.replace(differs.find("%s"), 2, "0200");
    ASSERT_FALSE(Texts().empty());
    EXPECT_EQ(Texts().back(), differs);
}

// Before anything is sent the preview lists what the write changes in the radio, against the
// memory the backup read found: nothing for the document read from it, the edited setting once
// it is edited. Cancel leaves the radio as the backup read found it; each write kept a backup.
TEST_F(MainClone, ThePreviewListsWhatChangesInTheRadioAndCancelSendsNothing)
{
    ChooseRadioPort();
    Clone("Read from radio...");
    program.messages.shown.clear();
    std::vector<std::string> lines;
    std::string note;
    AnswerPreview(true, &lines, &note);
    Clone("Write to radio...");
    EXPECT_EQ(lines, std::vector<std::string>{program.lang.Line("GI_Mess_SafeWrite_Preview", 8)});
    ASSERT_EQ(Backups().size(), 1u);
    std::string unchanged = program.lang.Line("GI_Mess_SafeWrite_Preview", 2);
    unchanged.replace(unchanged.find("%s"), 2, Backups().front().string());
    EXPECT_EQ(note, unchanged);
    ASSERT_FALSE(Texts().empty());
    EXPECT_EQ(Texts().back(), Body("GI_Mess_SafeWrite_Verified"));

    const std::vector<uint8_t> before = RadioMemory();
    const int written = RadioWrittenCount();
    // Setting TimeOutTimer to 90 gives the second preview exactly one change, shown as 60.000 s
    // before and 90.000 s after.
    program.main->Document().current.SetByte(MemMap::TimeOutTimer, 90);
    program.messages.shown.clear();
    AnswerPreview(false, &lines);
    Clone("Write to radio...");
    EXPECT_EQ(lines, (std::vector<std::string>{"Common settings", "  Timers / Time-out time | 60.000 s | 90.000 s"}));
    EXPECT_TRUE(program.messages.shown.empty()) << testing::PrintToString(Texts());
    // Cancelling the preview sends nothing more, yet this write still kept a backup, which makes
    // two in all.
    EXPECT_EQ(RadioRequests(), radioRequestsAtPreview) << "nothing reached the radio after the preview";
    EXPECT_EQ(RadioWrittenCount(), written);
    EXPECT_EQ(RadioMemory(), before);
    EXPECT_EQ(Backups().size(), 2u) << "a backup for each write";
}

// Restore lists the backups of the radio on the port, newest first (another radio's only under
// the switch), and writes the one chosen after its preview: the radio holds again what it held
// when that backup was taken.
TEST_F(MainClone, RestoreWritesTheChosenBackupOfTheRadioBack)
{
    // Two writes leave two backups. The older one was taken before the first write, and the newer
    // one was taken before the second write, so it holds `programmed`.
    program.messages.QueueAnswer(mb::IdOk);
    program.shell->ChangeModel(RIva446);
    ChooseRadioPort();
    AnswerPreview(true);
    Clone("Write to radio...");
    const std::vector<uint8_t> programmed = RadioMemory();
    ASSERT_EQ(Backups().size(), 1u);
    const std::string older = Backups().front().filename().string();
    program.main->Document().current.SetByte(MemMap::TimeOutTimer, 90);
    AnswerPreview(true);
    Clone("Write to radio...");
    ASSERT_NE(RadioMemory(), programmed);
    std::string newer;
    for (const std::filesystem::path& backup : Backups())
        if (backup.filename() != older)
            newer = backup.filename().string();
    ASSERT_FALSE(newer.empty());
    const std::string other = "OTHER_1_29991231-235959.icf";
    // A copy under another name stands for another radio's backup; it is expected to appear only
    // when ShowAll is checked.
    std::filesystem::copy_file(BackupsFolder() / older, BackupsFolder() / other);

    std::vector<std::string> mine;
    std::vector<std::string> all;
    OnModal<BackupListDialog>([&](BackupListDialog& list) {
        for (int n = 0; n < list.List().topLevelItemCount(); ++n)
            mine.push_back(list.List().topLevelItem(n)->text(1).toStdString());
        // Clicked near the left edge, on the check box itself: once to show all backups, and once
        // more to return to this radio's own list before the first item, the newest, is chosen.
        QTest::mouseClick(&list.ShowAll(), Qt::LeftButton, {}, QPoint(4, list.ShowAll().height() / 2));
        for (int n = 0; n < list.List().topLevelItemCount(); ++n)
            all.push_back(list.List().topLevelItem(n)->text(1).toStdString());
        QTest::mouseClick(&list.ShowAll(), Qt::LeftButton, {}, QPoint(4, list.ShowAll().height() / 2));
        list.List().setCurrentItem(list.List().topLevelItem(0));
        QTest::mouseClick(list.WriteButton(), Qt::LeftButton);
    });
    std::vector<std::string> lines;
    AnswerPreview(true, &lines);
    program.messages.shown.clear();
    Clone("Restore a backup...");

    // The radio's own list shows the newest first, and with all shown the other radio's copy comes
    // before both.
    EXPECT_EQ(mine, (std::vector<std::string>{newer, older}));
    EXPECT_EQ(all, (std::vector<std::string>{other, newer, older}));
    // The restore's preview reverses the time-out change, going from 90.000 s back to 60.000 s.
    EXPECT_EQ(lines, (std::vector<std::string>{"Common settings", "  Timers / Time-out time | 90.000 s | 60.000 s"}));
    ASSERT_FALSE(Texts().empty());
    EXPECT_EQ(Texts().back(), Body("GI_Mess_SafeWrite_Verified"));
    EXPECT_EQ(RadioMemory(), programmed) << "byte for byte";
    // Four backups: one from each of the two writes, the copy, and the one the restore kept before
    // writing.
    EXPECT_EQ(Backups().size(), 4u) << "the restore kept a backup of its own";
}

} // namespace
