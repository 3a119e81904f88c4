/*
 * Exercises SettingsFile, which saves a SettingsTree into a file named settings in a given folder
 * and loads it back, together with RootFolder and UserFolders::FromEnvironment, which derive
 * per-user folders. Each settings case works inside its own TempFolder, so nothing left on disk by
 * one case reaches the next, and FileNames checks exactly what a save or load left behind. The
 * environment test changes process-wide variables and restores their old values before any
 * expectation runs, so a failed check cannot leak changed variables into later tests.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/SettingsFile.h"
#include "platform/UserFolders.h"
#include "support/TempFolder.h"

namespace {

void WriteText(const std::string& path, const std::string& text)
{
    // Binary mode writes the bytes exactly as given, NULs and carriage returns included, and the
    // temporary stream is closed at the end of the statement, before anything reads the file.
    std::ofstream(path, std::ios::binary) << text;
}

// Sorted so the comparison with an expected list does not depend on the order the directory is
// listed in.
std::vector<std::string> FileNames(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(SettingsFile, SavesIntoNewFoldersAndLoadsBack)
{
    TempFolder temp;
    // Neither a nor b exists yet, so the save has to create both levels, and loading a file that
    // is not there gives an empty tree.
    SettingsFile file(temp / "a/b");
    EXPECT_TRUE(file.Load().AllKeys().empty());
    SettingsTree tree;
    tree.Set("Global", "ComPort", SettingsValue::MakeInteger(3));
    tree.Set("Serial Ports\\1", "Device", SettingsValue::MakeString("/dev/ttyUSB0"));
    ASSERT_TRUE(file.Save(tree));
    EXPECT_EQ(file.Load(), tree);
    // A second save over an existing file must replace it.
    tree.Set("Global", "ComPort", SettingsValue::MakeInteger(4));
    ASSERT_TRUE(file.Save(tree));
    EXPECT_EQ(file.Load(), tree);
    // The temporary file went away in the rename.
    EXPECT_EQ(FileNames(temp / "a/b"), std::vector<std::string>{"settings"});
}

// Each text fails to parse differently: raw bytes, text with no closing #end line, and zero bytes.
// Each is expected to load as an empty tree and to be renamed with the suffix .damaged, leaving
// the name settings free.
TEST(SettingsFile, DamagedFileLoadsEmptyAndIsKeptAside)
{
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0\0", 11)},
        {"cut short", "[Global]\nBBT=int:753951\nComPort=int:1"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder temp;
        WriteText(temp / "settings", c.text);
        EXPECT_TRUE(SettingsFile(temp.Path()).Load().AllKeys().empty());
        EXPECT_EQ(FileNames(temp.Path()), std::vector<std::string>{"settings.damaged"});
    }
}

TEST(SettingsFile, NowhereToWrite)
{
    TempFolder temp;
    WriteText(temp / "file", "x");
    SettingsTree tree;
    tree.Set("Global", "BBT", SettingsValue::MakeInteger(1));
    // Creating the folder fails because temp/file is a regular file.
    EXPECT_FALSE(SettingsFile(temp / "file/sub").Save(tree)); // a file stands where the folder should
    // An empty folder path makes Save fail, while Load still returns an empty tree.
    EXPECT_FALSE(SettingsFile("").Save(tree));
    EXPECT_TRUE(SettingsFile("").Load().AllKeys().empty());
}

// The expected results show the rules: one leading Software part is dropped but a later one stays,
// empty parts between backslashes vanish, a '/' inside a part becomes '_', ".." becomes "_..", and
// an empty config folder gives an empty result.
TEST(UserFolders, RootBecomesFoldersBelowTheConfigFolder)
{
    struct Case {
        const char* name;
        const char* config;
        const char* root;
        const char* expected;
    } cases[] = {
        {"program root", "/c", "Software\\Quib\\Dravix", "/c/Quib/Dravix"},
        {"without Software", "/c", "Quib\\Dravix", "/c/Quib/Dravix"},
        {"Software deeper down stays", "/c", "Quib\\Software", "/c/Quib/Software"},
        {"empty parts", "/c", "\\Software\\\\Quib\\", "/c/Quib"},
        {"no climbing out", "/c", "Software\\..\\etc/x", "/c/_../etc_x"},
        {"no home", "", "Software\\Quib\\Dravix", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RootFolder(c.config, c.root), c.expected);
    }
}

TEST(UserFolders, FollowsTheEnvironment)
{
    // set records whether the variable existed at all, so restoring can tell an unset variable
    // from one set to an empty value.
    struct Saved {
        const char* name;
        std::string value;
        bool set;
    } saved[] = {{"XDG_CONFIG_HOME", {}, false}, {"XDG_RUNTIME_DIR", {}, false}, {"XDG_DATA_HOME", {}, false}, {"HOME", {}, false}};
    for (Saved& s : saved)
        if (const char* v = std::getenv(s.name))
            s = {s.name, v, true};

    setenv("HOME", "/home/someone", 1);
    setenv("XDG_CONFIG_HOME", "/cfg", 1);
    setenv("XDG_RUNTIME_DIR", "/run/user/1", 1);
    setenv("XDG_DATA_HOME", "/kept", 1);
    UserFolders given = UserFolders::FromEnvironment();
    setenv("XDG_CONFIG_HOME", "relative/cfg", 1); // relative folders are to be ignored
    unsetenv("XDG_RUNTIME_DIR");
    setenv("XDG_DATA_HOME", "relative/kept", 1);
    // With relative values the config and data folders fall back to .config and .local/share under
    // HOME, while the runtime folder has no fallback and comes out empty.
    UserFolders fallback = UserFolders::FromEnvironment();

    for (const Saved& s : saved)
        s.set ? setenv(s.name, s.value.c_str(), 1) : unsetenv(s.name);
    EXPECT_EQ(given.config, "/cfg");
    EXPECT_EQ(given.runtime, "/run/user/1");
    EXPECT_EQ(fallback.config, "/home/someone/.config");
    EXPECT_EQ(fallback.runtime, "");
    EXPECT_EQ(given.data, "/kept");
    EXPECT_EQ(fallback.data, "/home/someone/.local/share");
}
