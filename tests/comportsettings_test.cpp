/*
 * Tests how port paths are read from the settings tree and installed for the whole process.
 * ComPortSettings reads only the ComPortSettings::Key section, where PortN string values give
 * device paths for N in 1 ... 256. SetComPortOverrides returns the overrides it replaces, and
 * ComPortPaths::System() consults whatever is installed. LoadComPortSettings finds the settings
 * file under a root folder name.
 */
#include <gtest/gtest.h>

#include "clone/ComPortSettings.h"
#include "platform/SettingsFile.h"
#include "platform/SettingsFormat.h"
#include "support/TempFolder.h"

namespace {

TEST(ComPortSettings, ReadsPortPathsFromTheSettingsText)
{
    // Port6 under Global shows that only the port key section counts, even when the Global section
    // uses a similar name.
    const std::optional<SettingsTree> tree = ParseSettings(
        "[Global]\n"
        "ComPort=int:5\n"
        "Port6=str:/dev/elsewhere\n"
        "[Serial Ports]\n"
        "Port5=str:/dev/serial/by-id/usb-cable-if00-port0\n"
        "port7=str:/dev/pts/3\n"
        "Port8=int:3\n"
        "Port9=str:\n"
        "Port257=str:/dev/ttyUSB0\n"
        "Port0=str:/dev/ttyUSB1\n"
        "#end\n");
    ASSERT_TRUE(tree);
    const ComPortSettings settings(*tree);
    const struct {
        int port;
        const char* path;
    } cases[] = {
        {5, "/dev/serial/by-id/usb-cable-if00-port0"},
        {7, "/dev/pts/3"}, // value names ignore case
        {6, ""},           // only the port key counts
        {8, ""},           // not a text
        {9, ""},           // empty
        {257, ""},         // outside 1 ... 256
        {0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port);
        EXPECT_EQ(settings.DevicePath(c.port), c.path);
    }
}

TEST(ComPortSettings, InstalledSettingsLeadTheSystemPortsThere)
{
    SettingsTree tree;
    tree.Set(ComPortSettings::Key, "Port40", SettingsValue::MakeString("/dev/pts/9"));
    const ComPortSettings settings(tree);
    // The previous overrides are restored afterwards, so this process-wide setting does not leak
    // into other tests.
    const ComPortOverrides* previous = SetComPortOverrides(&settings);
    EXPECT_EQ(ComPortPaths::System().DevicePath(40), "/dev/pts/9");
    // A number without an entry keeps its built-in device, here ttyUSB8 (41 - 33).
    EXPECT_EQ(ComPortPaths::System().DevicePath(41), "/dev/ttyUSB8");
    SetComPortOverrides(previous);
    EXPECT_EQ(ComPortPaths::System().DevicePath(40), "/dev/ttyUSB7");
}

TEST(ComPortSettings, LoadsFromTheUserSettingsFileOfTheRoot)
{
    TempFolder config;
    const std::string root = "Software\\Quib\\Dravix";
    SettingsTree tree;
    tree.Set(ComPortSettings::Key, "Port12", SettingsValue::MakeString("/dev/ttyACM3"));
    ASSERT_TRUE(SettingsFile(RootFolder(config.Path(), root)).Save(tree));

    EXPECT_EQ(LoadComPortSettings(root, {config.Path(), ""}).DevicePath(12), "/dev/ttyACM3");
    // A different root name finds no file, and so gives no path.
    EXPECT_EQ(LoadComPortSettings("Software\\Other", {config.Path(), ""}).DevicePath(12), "");
}

} // namespace
