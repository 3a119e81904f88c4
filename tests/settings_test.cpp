/*
 * Tests indEnviron, which loads program settings from a file under the user config folder when it
 * is built and writes them back when it is destroyed, but only in the first instance holding the
 * named lock. Each test gets a fresh TempFolder. Start builds an environment over that folder, and
 * File reads or rewrites the stored tree directly, so a test can prepare a file, start, and then
 * inspect what was written. The tests cover default window placement, range limits on stored
 * values, the reset to defaults on any missing, mistyped or damaged value, the read order that
 * decides what survives, window position records, direct key access and sheet column widths.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/EnvironWidthStore.h"
#include "core/indEnviron.h"
#include "support/TempFolder.h"

namespace {

const char* const Mutex = "Quib Dravix APP Exclusive Mutex";
const char* const Root = "Software\\Quib\\Dravix";
const ScreenRect Work{0, 0, 1920, 1040}; // default main window: 448, 81, 1024 x 768

using Edit = std::function<void(SettingsTree&)>;

// Fixture over a fresh temporary folder that holds the config, run and data folders.
class Settings : public ::testing::Test {
protected:
    // Mutex names the lock that decides the first instance, Root is the key path the settings file
    // is named after, and work is the screen area the default placement is fitted to.
    std::unique_ptr<indEnviron> Start(const ScreenRect& work = Work)
    {
        return std::make_unique<indEnviron>(Mutex, Root, work, UserFolders{temp / "config", temp / "run", temp / "data"});
    }
    // The file the settings of the root live in.
    SettingsFile File() const { return SettingsFile(temp / "config/Quib/Dravix"); }

    // A run that leaves settings other than the defaults behind, then `edit` on the file.
    void StoreCustom(const Edit& edit = [](SettingsTree&) {})
    {
        // Removing the config folder first makes the inner run a first start, so it writes a
        // complete, valid file with these values when it goes out of scope.
        std::filesystem::remove_all(temp / "config");
        {
            auto env = Start();
            env->comPort = 7;
            env->fontSizePercentage = 120;
            env->toolbarVisible = 0;
            env->fontSizePrinter = 11;
            env->currentDirectory = "/home/u/clones";
            env->recent.AddFront("/home/u/clones/a.icf");
            env->alignCheck = 3;
            env->mainLeft = 5;
            env->mainWidth = 640;
            env->splitterV = 250;
            env->modelType = 3;
            env->language = 2;
        }
        // Loaded only after the block, because the environment writes the file when it is
        // destroyed.
        SettingsTree tree = File().Load();
        edit(tree);
        ASSERT_TRUE(File().Save(tree));
    }

    TempFolder temp;
};

// The defaults every reset must restore; the window values are the ones computed for Work.
void ExpectDefaults(const indEnviron& env)
{
    EXPECT_TRUE(env.IsValid());
    EXPECT_EQ(env.comPort, 1);
    EXPECT_EQ(env.comSpeedHigh, 1);
    EXPECT_EQ(env.currentDirectory, "");
    EXPECT_EQ(env.recent.Count(), 0);
    EXPECT_EQ(env.fontSizePercentage, 80);
    EXPECT_EQ(env.toolbarVisible, 1);
    EXPECT_EQ(env.fontSizePrinter, 10);
    EXPECT_EQ(env.showUnavailable, 0);
    EXPECT_EQ(env.backupBeforeWrite, 1);
    EXPECT_EQ(env.mainLeft, 448);
    EXPECT_EQ(env.mainTop, 81);
    EXPECT_EQ(env.mainWidth, 1024);
    EXPECT_EQ(env.mainHeight, 768);
    EXPECT_EQ(env.splitterV, 180);
    EXPECT_EQ(env.modelType, 0);
    EXPECT_EQ(env.language, 0);
}

} // namespace

// The numbers fit this rule: width is the lesser of 1024 and 90 % of the work width, height the
// lesser of 768 and 90 % of the work height, left is centred, and top is 30 % of the spare height,
// all truncated and measured from the work rect's left and top. The rect's last two values are
// right and bottom. For 1920 x 1040: left (1920 − 1024) / 2 = 448 and top 0.3 × 272 = 81.6 → 81.
// For the off-origin rect: −1280 + 128 = −1152 and 40 + 0.3 × 216 = 104.8 → 104.
TEST_F(Settings, FirstStartTakesTheDefaultsAndWritesThem)
{
    struct Case {
        const char* name;
        ScreenRect work;
        int left, top, width, height;
    } cases[] = {
        {"large screen: at most 1024 x 768", {0, 0, 1920, 1040}, 448, 81, 1024, 768},
        {"small screen: 90 %", {0, 0, 1000, 700}, 50, 21, 900, 630},
        {"fractions truncate", {0, 0, 1001, 701}, 50, 21, 900, 630},
        {"work area off the origin", {-1280, 40, 0, 1024}, -1152, 104, 1024, 768},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(temp / "config");
        {
            auto env = Start(c.work);
            EXPECT_TRUE(env->IsFirstInstance());
            EXPECT_TRUE(env->IsValid());
            EXPECT_EQ(env->mainLeft, c.left);
            EXPECT_EQ(env->mainTop, c.top);
            EXPECT_EQ(env->mainWidth, c.width);
            EXPECT_EQ(env->mainHeight, c.height);
        }
        // Read after the block closes, once the first start has written its defaults.
        EXPECT_EQ(File().Load().Integer("Window Position", "Width"), c.width);
    }
    std::filesystem::remove_all(temp / "config");
    auto env = Start();
    ExpectDefaults(*env);
    // These values are not checked in ExpectDefaults but have starting values of their own.
    EXPECT_EQ(env->pHelpAlignCheck, 2);
    EXPECT_EQ(env->pHelpView, 1);
    EXPECT_TRUE(env->mchWinDocks);
    EXPECT_TRUE(env->pHelpDocks);
}

// Out-of-range values are pulled into range instead of resetting the file. ComPort is held to
// 1–256, FontSize Percentage to 25–1000, FontSize Printer to 8–12 and ComSpeedHigh to 0–1. Toolbar
// Visible, Show Unavailable and Backup Before Write turn any nonzero value into 1, −7 included,
// and a PHelp AlignCheck of 0 becomes 2.
TEST_F(Settings, StoredValuesAreHeldInTheirRanges)
{
    struct Case {
        const char* key;
        const char* name;
        int stored;
        int indEnviron::*field;
        int expected;
    } cases[] = {
        {"Global", "ComPort", 0, &indEnviron::comPort, 1},
        {"Global", "ComPort", 300, &indEnviron::comPort, 256},
        {"Global", "ComPort", -4, &indEnviron::comPort, 1},
        {"Global", "ComPort", 256, &indEnviron::comPort, 256},
        {"Global", "ComSpeedHigh", 5, &indEnviron::comSpeedHigh, 1},
        {"Global", "ComSpeedHigh", -1, &indEnviron::comSpeedHigh, 0},
        {"Global", "PHelp AlignCheck", 0, &indEnviron::pHelpAlignCheck, 2},
        {"View Option", "FontSize Percentage", 10, &indEnviron::fontSizePercentage, 25},
        {"View Option", "FontSize Percentage", 5000, &indEnviron::fontSizePercentage, 1000},
        {"View Option", "Toolbar Visible", -7, &indEnviron::toolbarVisible, 1},
        {"View Option", "FontSize Printer", 20, &indEnviron::fontSizePrinter, 12},
        {"View Option", "FontSize Printer", 3, &indEnviron::fontSizePrinter, 8},
        {"View Option", "Show Unavailable", 5, &indEnviron::showUnavailable, 1},
        {"View Option", "Show Unavailable", 0, &indEnviron::showUnavailable, 0},
        {"View Option", "Backup Before Write", 3, &indEnviron::backupBeforeWrite, 1},
        {"View Option", "Backup Before Write", 0, &indEnviron::backupBeforeWrite, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.stored));
        // Each case overwrites one value in a file that StoreCustom built, then starts to see how
        // that value is read.
        StoreCustom([&](SettingsTree& tree) { tree.Set(c.key, c.name, SettingsValue::MakeInteger(c.stored)); });
        auto env = Start();
        EXPECT_EQ((*env).*c.field, c.expected);
        EXPECT_EQ(env->language, 2); // the rest is as stored
    }
}

// Setting FloatingCheck and PHelp FloatingCheck to 1 turns off the matching dock flags, which are
// on under the defaults.
TEST_F(Settings, DockFlagsFollowTheFloatOptions)
{
    StoreCustom([](SettingsTree& tree) {
        tree.Set("Global", "FloatingCheck", SettingsValue::MakeInteger(1));
        tree.Set("Global", "PHelp FloatingCheck", SettingsValue::MakeInteger(1));
    });
    auto env = Start();
    EXPECT_FALSE(env->mchWinDocks);
    EXPECT_FALSE(env->pHelpDocks);
}

// Each case damages one value of an otherwise valid file, even the last value of a key: a
// different validity mark, a missing value or key, or a value of the wrong type.
TEST_F(Settings, AnyMissingOrMistypedValueResetsEverything)
{
    struct Case {
        const char* name;
        Edit edit;
    } cases[] = {
        {"another validity mark", [](SettingsTree& t) { t.Set("Global", "BBT", SettingsValue::MakeInteger(5)); }},
        {"Toolbar Visible deleted", [](SettingsTree& t) { t.DeleteValue("View Option", "Toolbar Visible"); }},
        {"ComPort as text", [](SettingsTree& t) { t.Set("Global", "ComPort", SettingsValue::MakeString("7")); }},
        {"ComPort as bytes", [](SettingsTree& t) { t.Set("Global", "ComPort", SettingsValue::MakeBinary("\7")); }},
        {"Current Directory as integer",
         [](SettingsTree& t) { t.Set("Global", "Current Directory", SettingsValue::MakeInteger(1)); }},
        {"last recent value deleted", [](SettingsTree& t) { t.DeleteValue("Recent File List", "Recent9"); }},
        {"last value deleted", [](SettingsTree& t) { t.DeleteValue("Setup", "Language"); }},
        {"whole key deleted", [](SettingsTree& t) { t.DeleteKey("Window Position"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreCustom(c.edit);
        ExpectDefaults(*Start());
    }
}

// The values are read key by key in a fixed order and the first bad one ends the reading:
// values the defaults do not name keep what was read before it, the rest stay as they start.
TEST_F(Settings, ReadingStopsAtTheFirstBadValueInItsOrder)
{
    struct Case {
        const char* name;
        Edit edit;
        int alignCheck;       // "Global", before "PHelp View"
        int pHelpView;        // "Global", starts as 1
        int dockMemWinTop;    // "Window Position", after "SplitterV"
        int helpWithMch;      // "Window Position", its last value
    } cases[] = {
        {"validity mark missing", [](SettingsTree& t) { t.DeleteValue("Global", "BBT"); }, 0, 1, 0, 0},
        {"Current Directory missing",
         [](SettingsTree& t) { t.DeleteValue("Global", "Current Directory"); }, 0, 1, 0, 0},
        {"a recent value missing", [](SettingsTree& t) { t.DeleteValue("Recent File List", "Recent3"); },
         3, 0, 0, 0},
        {"FontSize Printer as text",
         [](SettingsTree& t) { t.Set("View Option", "FontSize Printer", SettingsValue::MakeString("9")); },
         3, 0, 0, 0},
        {"SplitterV missing", [](SettingsTree& t) { t.DeleteValue("Window Position", "SplitterV"); }, 3, 0, 0, 0},
        {"ModelType missing", [](SettingsTree& t) { t.DeleteValue("Setup", "ModelType"); }, 3, 0, 21, 68},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Three values the defaults do not name are set away from their starting values, so the
        // cases show how far reading got. A bad value in Global or before it leaves AlignCheck at
        // 0 and PHelp View at 1. One in the recent list, in View Option or before SplitterV keeps
        // Global's values. Only one in Setup also keeps the Window Position values.
        StoreCustom([&](SettingsTree& t) {
            t.Set("Global", "PHelp View", SettingsValue::MakeInteger(0));
            t.Set("Window Position", "DockMemWinTop", SettingsValue::MakeInteger(21));
            t.Set("Window Position", "S_HelpWinHeightWithMCH", SettingsValue::MakeInteger(68));
            c.edit(t);
        });
        auto env = Start();
        ExpectDefaults(*env);
        EXPECT_EQ(env->alignCheck, c.alignCheck);
        EXPECT_EQ(env->pHelpView, c.pHelpView);
        EXPECT_EQ(env->dockMemWin.top, c.dockMemWinTop);
        EXPECT_EQ(env->sHelpWinHeightWithMch, c.helpWithMch);
    }
}

// A different validity mark counts as bad, so the defaults are taken and written back at the end
// with the program's own mark. AlignCheck, which the defaults do not set, keeps its stored 3 and
// is written back as well.
TEST_F(Settings, DefaultsAfterAnotherMarkAreWrittenAtTheEnd)
{
    StoreCustom([](SettingsTree& t) { t.Set("Global", "BBT", SettingsValue::MakeInteger(753950)); });
    {
        auto env = Start();
        ExpectDefaults(*env);
        // Values the defaults do not name keep what was read.
        EXPECT_EQ(env->alignCheck, 3);
    }
    SettingsTree stored = File().Load();
    EXPECT_EQ(stored.Integer("Global", "BBT"), 753951);
    EXPECT_EQ(stored.Integer("Global", "ComPort"), 1);
    EXPECT_EQ(stored.Integer("Setup", "Language"), 0);
    EXPECT_EQ(stored.Integer("Global", "AlignCheck"), 3);
}

// Each field is set once and written at the end of the first run. It is then checked both in the
// file, under its key and name, and in a second environment that reads it back.
TEST_F(Settings, EveryValueIsStoredUnderItsName)
{
    using Field = int& (*)(indEnviron&);
    struct Case {
        const char* key;
        const char* name;
        Field field;
        int value;
    } cases[] = {
        {"Global", "ComPort", [](indEnviron& e) -> int& { return e.comPort; }, 12},
        {"Global", "ComSpeedHigh", [](indEnviron& e) -> int& { return e.comSpeedHigh; }, 0},
        {"Global", "MCH View", [](indEnviron& e) -> int& { return e.mchView; }, 1},
        {"Global", "DockFloatCheck", [](indEnviron& e) -> int& { return e.dockFloatCheck; }, 4},
        {"Global", "AlignCheck", [](indEnviron& e) -> int& { return e.alignCheck; }, 5},
        {"Global", "FloatingCheck", [](indEnviron& e) -> int& { return e.floatingCheck; }, 1},
        {"Global", "PHelp AlignCheck", [](indEnviron& e) -> int& { return e.pHelpAlignCheck; }, 3},
        {"Global", "PHelp FloatingCheck", [](indEnviron& e) -> int& { return e.pHelpFloatingCheck; }, 1},
        {"Global", "PHelp View", [](indEnviron& e) -> int& { return e.pHelpView; }, 0},
        {"View Option", "FontSize Percentage", [](indEnviron& e) -> int& { return e.fontSizePercentage; }, 150},
        {"View Option", "Toolbar Visible", [](indEnviron& e) -> int& { return e.toolbarVisible; }, 0},
        {"View Option", "FontSize Printer", [](indEnviron& e) -> int& { return e.fontSizePrinter; }, 9},
        {"Window Position", "Left", [](indEnviron& e) -> int& { return e.mainLeft; }, -8},
        {"Window Position", "Top", [](indEnviron& e) -> int& { return e.mainTop; }, 13},
        {"Window Position", "Width", [](indEnviron& e) -> int& { return e.mainWidth; }, 801},
        {"Window Position", "Height", [](indEnviron& e) -> int& { return e.mainHeight; }, 601},
        {"Window Position", "SplitterV", [](indEnviron& e) -> int& { return e.splitterV; }, 4},
        {"Window Position", "DockMemWinTop", [](indEnviron& e) -> int& { return e.dockMemWin.top; }, 21},
        {"Window Position", "DockMemWinLeft", [](indEnviron& e) -> int& { return e.dockMemWin.left; }, 22},
        {"Window Position", "DockMemWinHeight", [](indEnviron& e) -> int& { return e.dockMemWin.height; }, 23},
        {"Window Position", "DockMemWinWidth", [](indEnviron& e) -> int& { return e.dockMemWin.width; }, 24},
        {"Window Position", "DockMchWinTop", [](indEnviron& e) -> int& { return e.dockMchWin.top; }, 31},
        {"Window Position", "DockMchWinLeft", [](indEnviron& e) -> int& { return e.dockMchWin.left; }, 32},
        {"Window Position", "DockMchWinHeight", [](indEnviron& e) -> int& { return e.dockMchWin.height; }, 33},
        {"Window Position", "DockMchWinWidth", [](indEnviron& e) -> int& { return e.dockMchWin.width; }, 34},
        {"Window Position", "DockPHelpWinTop", [](indEnviron& e) -> int& { return e.dockPHelpWin.top; }, 41},
        {"Window Position", "DockPHelpWinLeft", [](indEnviron& e) -> int& { return e.dockPHelpWin.left; }, 42},
        {"Window Position", "DockPHelpWinHeight", [](indEnviron& e) -> int& { return e.dockPHelpWin.height; }, 43},
        {"Window Position", "DockPHelpWinWidth", [](indEnviron& e) -> int& { return e.dockPHelpWin.width; }, 44},
        {"Window Position", "FloatPHelpWinHeight", [](indEnviron& e) -> int& { return e.floatPHelpWinHeight; }, 51},
        {"Window Position", "FloatPHelpWinWidth", [](indEnviron& e) -> int& { return e.floatPHelpWinWidth; }, 52},
        {"Window Position", "S_MemWinHeight", [](indEnviron& e) -> int& { return e.sMemWinHeight; }, 61},
        {"Window Position", "S_MemWinHeightWithMCH", [](indEnviron& e) -> int& { return e.sMemWinHeightWithMch; }, 62},
        {"Window Position", "S_MemWinHeightWithHelp", [](indEnviron& e) -> int& { return e.sMemWinHeightWithHelp; }, 63},
        {"Window Position", "S_MemWinHeightWithMCHandHelp",
         [](indEnviron& e) -> int& { return e.sMemWinHeightWithMchAndHelp; }, 64},
        {"Window Position", "S_MchWinHeight", [](indEnviron& e) -> int& { return e.sMchWinHeight; }, 65},
        {"Window Position", "S_MchWinHeightWithHelp", [](indEnviron& e) -> int& { return e.sMchWinHeightWithHelp; }, 66},
        {"Window Position", "S_HelpWinHeight", [](indEnviron& e) -> int& { return e.sHelpWinHeight; }, 67},
        {"Window Position", "S_HelpWinHeightWithMCH", [](indEnviron& e) -> int& { return e.sHelpWinHeightWithMch; }, 68},
        {"Setup", "ModelType", [](indEnviron& e) -> int& { return e.modelType; }, 2},
        {"Setup", "Language", [](indEnviron& e) -> int& { return e.language; }, 1},
    };
    {
        auto env = Start();
        for (const Case& c : cases)
            c.field(*env) = c.value;
        env->currentDirectory = "/home/u/My Clones";
    }
    SettingsTree stored = File().Load();
    auto env = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(stored.Integer(c.key, c.name), c.value);
        EXPECT_EQ(c.field(*env), c.value);
    }
    EXPECT_EQ(stored.String("Global", "Current Directory"), "/home/u/My Clones");
    EXPECT_EQ(env->currentDirectory, "/home/u/My Clones");
}

// The list is stored as exactly ten values, Recent0–Recent9, with unused ones as empty strings.
// Reading back gives the two paths plus one empty entry, so Count is three.
TEST_F(Settings, RecentListKeepsTenValuesAndReadsBackWithOneEmptyEntry)
{
    {
        auto env = Start();
        env->recent.AddFront("/c/one.icf");
        env->recent.AddFront("/c/two.icf");
    }
    SettingsTree stored = File().Load();
    EXPECT_EQ(stored.String("Recent File List", "Recent0"), "/c/two.icf");
    EXPECT_EQ(stored.String("Recent File List", "Recent1"), "/c/one.icf");
    for (int i = 2; i < 10; ++i)
        EXPECT_EQ(stored.String("Recent File List", "Recent" + std::to_string(i)), "") << i;
    EXPECT_EQ(stored.AllKeys().at("Recent File List").size(), 10u);

    auto env = Start();
    ASSERT_EQ(env->recent.Count(), 3);
    EXPECT_EQ(env->recent.Path(0), "/c/two.icf");
    EXPECT_EQ(env->recent.Path(1), "/c/one.icf");
    EXPECT_EQ(env->recent.Path(2), "");
}

// Window records are kept one per name, looked up case-sensitively, and storing a name again
// updates the earlier record in place. Only left, top, width, height and window state are written,
// five values per window. After a reload the other fields come back as −1 or 0, and a window
// missing one of its five values gets no record.
TEST_F(Settings, WindowPositionRecords)
{
    const datWindowPosition ad{"GI_Sheet_Win_AD", 10, 20, 300, 200, 1, 2, 3, 4, 2, 1};
    {
        auto env = Start();
        EXPECT_EQ(env->FindWindowPosition("GI_Sheet_Win_AD"), nullptr);
        env->StoreWindowPosition(ad);
        env->StoreWindowPosition({"GI_Sheet_Win_Info", 1, 2, 3, 4, -1, -1, -1, -1, 0, 0});
        datWindowPosition* record = env->FindWindowPosition("GI_Sheet_Win_AD");
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->focusRow, 2);
        EXPECT_EQ(record->open, 1);
        datWindowPosition moved = ad;
        moved.left = 11;
        env->StoreWindowPosition(moved);
        EXPECT_EQ(record->left, 11); // one record per name, at the same place
        EXPECT_EQ(env->FindWindowPosition("gi_sheet_win_ad"), nullptr);
    }
    SettingsTree stored = File().Load();
    EXPECT_EQ(stored.AllKeys().at("EditForm Position").size(), 10u); // five values per window
    EXPECT_EQ(stored.Integer("EditForm Position", "GI_Sheet_Win_AD_Left"), 11);
    EXPECT_EQ(stored.Integer("EditForm Position", "GI_Sheet_Win_AD_WindowState"), 2);

    stored.DeleteValue("EditForm Position", "GI_Sheet_Win_Info_Height");
    ASSERT_TRUE(File().Save(stored));
    auto env = Start();
    const datWindowPosition* record = env->FindWindowPosition("GI_Sheet_Win_AD");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->left, 11);
    EXPECT_EQ(record->top, 20);
    EXPECT_EQ(record->width, 300);
    EXPECT_EQ(record->height, 200);
    EXPECT_EQ(record->state, 2);
    EXPECT_EQ(record->focusColumn, -1);
    EXPECT_EQ(record->topRow, -1);
    EXPECT_EQ(record->open, 0);
    EXPECT_EQ(env->FindWindowPosition("GI_Sheet_Win_Info"), nullptr); // incomplete: its own default
}

// Builds damaged versions from the good file's text: bytes that do not parse, half the file, a cut
// just before the closing "#end" marker, and an empty file. For each one, the damaged text is kept
// in a .damaged file, the defaults are used, and a fresh file is written at exit.
TEST_F(Settings, DamagedFileStartsWithTheDefaults)
{
    StoreCustom();
    std::ifstream in(File().Path(), std::ios::binary);
    const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"garbage", std::string("\0\xff[\x01=int:\n\n", 10)},
        {"cut in half", good.substr(0, good.size() / 2)},
        {"cut in the last value", good.substr(0, good.rfind("#end") - 2)},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary stream writes and closes before Start reads the file.
        std::ofstream(File().Path(), std::ios::binary | std::ios::trunc) << c.text;
        ExpectDefaults(*Start());
        EXPECT_TRUE(std::filesystem::exists(File().Path() + ".damaged"));
        EXPECT_EQ(File().Load().Integer("Global", "BBT"), 753951); // written afresh at the end
    }
}

// While the first environment lives, a second one built with the same lock name is not the first
// instance. It reads nothing (ComPort 0, not valid, no window records), and its changes are not
// written. The first writes only when reset, and once it is gone a new start is first again.
TEST_F(Settings, SecondInstanceNeitherReadsNorWrites)
{
    StoreCustom([](SettingsTree& t) { t.Set("EditForm Position", "W_Left", SettingsValue::MakeInteger(1)); });
    auto first = Start();
    {
        auto second = Start();
        EXPECT_TRUE(first->IsFirstInstance());
        EXPECT_FALSE(second->IsFirstInstance());
        EXPECT_EQ(first->comPort, 7);
        EXPECT_EQ(second->comPort, 0);
        EXPECT_FALSE(second->IsValid());
        EXPECT_EQ(second->FindWindowPosition("W"), nullptr);
        second->comPort = 12;
        first->comPort = 9;
    }
    EXPECT_EQ(File().Load().Integer("Global", "ComPort"), 7);
    first.reset();
    EXPECT_EQ(File().Load().Integer("Global", "ComPort"), 9);
    EXPECT_TRUE(Start()->IsFirstInstance());
}

// The run folder path passes through a regular file, so no lock can be made there; the environment
// still starts as the first instance with valid settings.
TEST_F(Settings, LockThatCannotBeMadeDoesNotStopTheProgram)
{
    std::ofstream(temp / "file") << "x";
    indEnviron env(Mutex, Root, Work, UserFolders{temp / "config", temp / "file/run", temp / "data"});
    EXPECT_TRUE(env.IsFirstInstance());
    EXPECT_TRUE(env.IsValid());
}

// ReadInteger returns −1 for a missing or non-integer value, and ReadBinary returns no value for a
// string. Reads see the file as it was saved during the run, and DeleteKey reports false once the
// key is already gone.
TEST_F(Settings, DirectStoreAccessKeepsOtherKeysThroughARun)
{
    auto env = Start();
    EXPECT_EQ(env->ReadInteger("Serial Ports\\1", "Baud"), -1);
    EXPECT_TRUE(env->WriteInteger("Serial Ports\\1", "Baud", 38400));
    EXPECT_EQ(env->ReadInteger("Serial Ports\\1", "Baud"), 38400);

    SettingsTree tree = File().Load();
    tree.Set("Serial Ports\\1", "Device", SettingsValue::MakeString("/dev/ttyUSB0"));
    tree.Set("Serial Ports\\1", "Blob", SettingsValue::MakeBinary(std::string("\0\xfe", 2)));
    ASSERT_TRUE(File().Save(tree));
    EXPECT_EQ(env->ReadInteger("Serial Ports\\1", "Device"), -1); // not an integer
    EXPECT_EQ(env->ReadBinary("Serial Ports\\1", "Blob"), (std::vector<uint8_t>{0x00, 0xFE}));
    EXPECT_FALSE(env->ReadBinary("Serial Ports\\1", "Device").has_value());
    env.reset();

    // The settings written at the end leave other keys alone.
    SettingsTree stored = File().Load();
    EXPECT_EQ(stored.String("Serial Ports\\1", "Device"), "/dev/ttyUSB0");
    // A new start finds the key that was written by hand during the last run, then deletes it
    // while its own settings remain.
    env = Start();
    EXPECT_TRUE(env->DeleteKey("Serial Ports", "1"));
    EXPECT_FALSE(env->DeleteKey("Serial Ports", "1"));
    EXPECT_EQ(env->ReadInteger("Serial Ports\\1", "Baud"), -1);
    EXPECT_EQ(env->ReadInteger("Global", "BBT"), 753951);
}

// Writes 40 values over two keys in one call. A value saved by another writer after Start (Device)
// survives, and an empty list also reports success.
TEST_F(Settings, ManyValuesAreWrittenTogetherAndKeepTheOthers)
{
    auto env = Start();
    SettingsTree tree = File().Load();
    tree.Set("Sheets\\Bank", "Device", SettingsValue::MakeString("kept"));
    ASSERT_TRUE(File().Save(tree));

    std::vector<indEnviron::IntegerValue> widths;
    for (int column = 0; column < 40; ++column)
        widths.push_back({column < 20 ? "Sheets\\Bank" : "Sheets\\Channel", "Col" + std::to_string(column),
                          100 + column});
    EXPECT_TRUE(env->WriteIntegers(widths));

    const SettingsTree stored = File().Load();
    for (const auto& w : widths)
        EXPECT_EQ(stored.Integer(w.keyPath, w.valueName), w.value) << w.valueName;
    EXPECT_EQ(stored.String("Sheets\\Bank", "Device"), "kept");
    EXPECT_TRUE(env->WriteIntegers({}));
}

// Widths are stored under Display\<sheet>\colwidth with the column number as the value name. An
// unknown column or sheet reads as nullopt, and Forget drops the widths of one sheet only.
TEST_F(Settings, SheetColumnWidthsLiveUnderTheirDisplayKey)
{
    auto env = Start();
    EnvironWidthStore widths(*env);
    widths.Write("Bank", {{1, 120}, {2, 80}});
    const SettingsTree stored = File().Load();
    EXPECT_EQ(stored.Integer("Display\\Bank\\colwidth", "1"), 120);
    EXPECT_EQ(widths.Width("Bank", 2), 80);
    EXPECT_EQ(widths.Width("Bank", 3), std::nullopt);
    EXPECT_EQ(widths.Width("Other", 1), std::nullopt);

    widths.Write("Other", {{1, 60}});
    widths.Forget("Bank");
    EXPECT_EQ(widths.Width("Bank", 1), std::nullopt);
    EXPECT_EQ(widths.Width("Other", 1), 60) << "other sheets keep theirs";
}
