// Clone Read, Clone Write and Clone Information from the program's main window against the test
// radio behind a pseudo-terminal, reached through the port number the user chose: the menus,
// the port and clone password dialogs, the progress and the information window as a user meets
// them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "base/MessageBox.h"
#include "cells/CellIds.h"
#include "clone/ComPortSettings.h"
#include "clone/ui/CloneProgressWindow.h"
#include "core/CloneCommands.h"
#include "core/indMain.h"
#include "core/ui/cuiMain.h"
#include "core/ui/frmMain.h"
#include "model/BankQueries.h"
#include "model/InitialImage.h"
#include "sheets/ui/cuiInformation.h"
#include "sheets/ui/cuiSheet.h"
#include "support/MapComPortOverrides.h"
#include "support/PtyRadioLink.h"
#include "support/TempFolder.h"
#include "support/ui/ProgramWindow.h"
#include "support/ui/WidgetTest.h"

namespace {

constexpr int RIva446 = 3;
constexpr int RadioPort = 1;
constexpr int UnusedPort = 9;
constexpr char Password[] = "Key#7";

class MainClone : public WidgetTest {
protected:
    MainClone()
    {
        cmcEeprom image;
        image.Resize(cmcEeprom::ImageSize);
        BuildInitialImage(image, RIva446);
        WithRadio([&](TestRadio& r) { std::memcpy(r.Memory().data(), image.Data(), TestRadio::MemorySize); });
        program.settings.comPort = UnusedPort;
        program.Start();
    }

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
        WithRadio([&](TestRadio& r) { memory = r.Memory(); });
        return memory;
    }

    // The port the radio is on, chosen in the port dialog.
    void ChooseRadioPort()
    {
        program.AnswerDialog("cuiPortDialog", QString::number(RadioPort));
        ASSERT_TRUE(program.Choose("Port", "Other port..."));
        ASSERT_EQ(program.settings.comPort, RadioPort);
    }

    // Chooses the clone command and waits for its end; the window is disabled meanwhile.
    void Clone(const QString& item)
    {
        ASSERT_TRUE(program.Choose("Clone", item));
        ASSERT_TRUE(program.WaitUntil([&] { return !program.main->Session().Manager().IsBusy(); }));
        EXPECT_TRUE(program.window->isEnabled());
    }

    std::vector<std::string> Texts()
    {
        std::vector<std::string> texts;
        for (const auto& shown : program.messages.shown)
            texts.push_back(shown.text);
        return texts;
    }
    std::string Body(const char* key) { return program.lang.Body(key); }
    bool Shown(const std::string& text)
    {
        const std::vector<std::string> texts = Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    // The progress window once data moves in the transfer whose step line reads `step`.
    CloneProgressWindow* MovingProgress(const std::string& step)
    {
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
    std::vector<std::filesystem::path> Backups()
    {
        std::vector<std::filesystem::path> found;
        if (std::filesystem::exists(BackupsFolder()))
            for (const auto& entry : std::filesystem::directory_iterator(BackupsFolder()))
                found.push_back(entry.path());
        return found;
    }
    std::filesystem::path BackupsFolder() const { return std::filesystem::path(data.folder.Path()) / "rt5064n/backups"; }
    bool RadioRegionIs(const std::vector<uint8_t>& memory)
    {
        return std::memcmp(program.main->Document().current.Data(), memory.data(), TestRadio::MemorySize) == 0;
    }

    TestRadio radio;
    PtyRadioLink link{radio, false};
    MapComPortOverrides overrides{{{RadioPort, link.Path()}}};
    // Installed before the program's clone link exists, as the program does.
    struct InstalledOverrides {
        explicit InstalledOverrides(const ComPortOverrides& o) { SetComPortOverrides(&o); }
        ~InstalledOverrides() { SetComPortOverrides(nullptr); }
    } installed{overrides};
    // Backups go to a folder of the test's own.
    struct DataFolder {
        DataFolder() { setenv("XDG_DATA_HOME", folder.Path().c_str(), 1); }
        ~DataFolder() { unsetenv("XDG_DATA_HOME"); }
        TempFolder folder;
    } data;
    ProgramWindow program;
};

TEST_F(MainClone, ReadOfALockedRadioAsksThePasswordAndGivesAnUntitledModifiedDocument)
{
    WithRadio([](TestRadio& r) { r.SetPassword(Password); });
    ChooseRadioPort();
    program.AnswerDialog("cuiClonePasswordDialog", Password);
    ASSERT_TRUE(program.Choose("Clone", "Read from radio..."));
    EXPECT_FALSE(program.window->isEnabled()) << "disabled while the radio is read";
    ASSERT_TRUE(program.WaitUntil([&] { return !program.main->Session().Manager().IsBusy(); }));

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

TEST_F(MainClone, ClosingDuringAReadSaysWhyAndKeepsTheWindow)
{
    ChooseRadioPort();
    ASSERT_TRUE(program.Choose("Clone", "Read from radio..."));
    ASSERT_TRUE(program.main->Session().Manager().IsBusy());
    EXPECT_FALSE(program.window->close());
    EXPECT_TRUE(program.window->isVisible());
    ASSERT_EQ(program.messages.shown.size(), 1u);
    EXPECT_EQ(program.messages.shown[0].text, Body("GI_Mess_Close_CloneRunning"));

    ASSERT_TRUE(program.WaitUntil([&] { return !program.main->Session().Manager().IsBusy(); }));
    EXPECT_TRUE(RadioRegionIs(RadioMemory())) << "the read went on to its end";
}

TEST_F(MainClone, InformationShowsTheRadiosRecordInTheInformationWindow)
{
    ChooseRadioPort();
    ASSERT_TRUE(program.Choose("Clone", "Radio information..."));
    ASSERT_TRUE(program.WaitUntil([&] { return !program.main->Session().Manager().IsBusy(); }));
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
    EXPECT_FALSE(program.window->isEnabled()) << "the owner waits for the window";
    // The model is two lines, the model's name over the word "model": its row is high enough
    // for both.
    cuiGrid& grid = window->Sheet().Grid();
    int modelRow = -1;
    for (int row = 0; row < grid.RowCount(); ++row)
        for (int col = 0; col < grid.ColCount(); ++col)
            if (window->Sheet().CellAt({col, row}).cell == CL_CloneInfo_Model)
                modelRow = row;
    ASSERT_GE(modelRow, 0);
    EXPECT_GE(grid.RowHeight(modelRow), 2 * grid.fontMetrics().height());
    QTest::keyClick(window->OkButton(), Qt::Key_Return);
    EXPECT_TRUE(program.WaitUntil([&] { return program.window->isEnabled(); }));
}

TEST_F(MainClone, WriteAsksSendsAndLeavesTheRadioHoldingTheNormalizedImage)
{
    program.messages.QueueAnswer(mb::IdOk);
    program.shell->ChangeModel(RIva446);
    program.messages.shown.clear();
    WithRadio([](TestRadio& r) {
        std::fill(r.Memory().begin(), r.Memory().end(), 0xEE);
        r.SetPassword(Password);
    });
    ChooseRadioPort();
    program.AnswerDialog("cuiClonePasswordDialog", Password);
    Clone("Write to radio...");

    const std::vector<std::string> texts = Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), Body("GI_Mess_SafeWrite_Verified")) << "read back after the write";
    EXPECT_TRUE(Shown(Body("GI_Mess_CloneWrite_Succeeded")));
    EXPECT_NE(std::find(texts.begin(), texts.end(), Body("GI_Mess_Confirm_CloneWrite")), texts.end());
    EXPECT_EQ(Backups().size(), 1u) << "the radio's memory is kept before the write";
    InfoRecordBytes record{};
    WithRadio([&](TestRadio& r) {
        const std::vector<uint8_t> info = r.InfoRecord();
        std::copy(info.begin(), info.end(), record.begin());
    });
    cmcEeprom expected;
    AddressRange range{};
    ASSERT_TRUE(PrepareWriteImage(program.main->Document(), record, expected, range));
    const std::vector<uint8_t> memory = RadioMemory();
    EXPECT_EQ(std::memcmp(memory.data() + range.first, expected.Data() + range.first, range.last - range.first + 1), 0);
    EXPECT_EQ(memory[range.first - 1], 0xEE) << "nothing below the written range";
    EXPECT_FALSE(program.main->Modified()) << "a write changes nothing in the document";
}

TEST_F(MainClone, WriteOfAnOverflowedPoolIsRefusedAndNothingIsWritten)
{
    program.messages.QueueAnswer(mb::IdOk);
    program.shell->ChangeModel(RIva446);
    std::uint8_t* image = program.main->Document().current.Data();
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
    partly.replace(partly.find("%s"), 2, backups.front().string());
    EXPECT_TRUE(Shown(partly)) << testing::PrintToString(Texts());
    EXPECT_EQ(std::filesystem::status(BackupsFolder()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    int written = 0;
    WithRadio([&](TestRadio& r) { written = static_cast<int>(std::count(r.Written().begin(), r.Written().end(), true)); });
    EXPECT_GT(written, 0);
    EXPECT_LT(written, 0x7000) << "stopped before the end";
}

TEST_F(MainClone, CancelOfAWriteAnsweredNoGoesOnWriting)
{
    program.shell->ChangeModel(RIva446);
    program.settings.backupBeforeWrite = 0;
    ChooseRadioPort();
    program.messages.shown.clear();
    ASSERT_TRUE(program.Choose("Clone", "Write to radio..."));
    CloneProgressWindow* writing = MovingProgress("");
    ASSERT_NE(writing, nullptr);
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
    Clone("Write to radio...");
    std::string differs = Body("GI_Mess_SafeWrite_Differs");
    differs.replace(differs.find("%s"), 2, "0200");
    ASSERT_FALSE(Texts().empty());
    EXPECT_EQ(Texts().back(), differs);
}

} // namespace
