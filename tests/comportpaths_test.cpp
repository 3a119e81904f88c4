/*
 * Tests the mapping between COM-style port numbers and Linux device names, and how a
 * ComPortOverrides replaces it. Built-in numbers cover three ranges: 1 ... 32 give ttyS0 ...
 * ttyS31, 33 ... 160 give ttyUSB0 ... ttyUSB127, and 161 ... 256 give ttyACM0 ... ttyACM95. An
 * override path is used as given, not placed under the dev root.
 */
#include <gtest/gtest.h>

#include "platform/ComPortPaths.h"
#include "support/MapComPortOverrides.h"

namespace {

TEST(ComPortPaths, NumberRangesMapOntoDeviceFamilies)
{
    const struct {
        int port;
        const char* device;
    } cases[] = {
        {0, ""},
        {1, "ttyS0"},
        {32, "ttyS31"},
        {33, "ttyUSB0"},
        {160, "ttyUSB127"},
        {161, "ttyACM0"},
        {256, "ttyACM95"},
        {257, ""},
        {-1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port);
        EXPECT_EQ(DefaultComPortDevice(c.port), c.device);
        // The reverse mapping is checked only for numbers that have a device, since 0, 257 and -1
        // map to an empty name.
        if (*c.device) {
            EXPECT_EQ(DefaultComPortNumber(c.device), c.port);
        }
    }
}

TEST(ComPortPaths, OnlyCanonicalDeviceNamesHaveANumber)
{
    // Each name fails for a different reason: out of range, a leading zero, no digits, a sign, an
    // unknown family, trailing text, or a non-tty path.
    for (const char* name : {"ttyS32", "ttyUSB128", "ttyACM96", "ttyS01", "ttyS", "ttyS-1",
                             "ttySAC0", "ttyUSB1x", "ttyAMA0", "pts/3", ""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(DefaultComPortNumber(name), 0);
    }
}

TEST(ComPortPaths, AnOverrideReplacesTheBuiltInDevice)
{
    const MapComPortOverrides overrides({{3, "/dev/serial/by-id/usb-cable-if00-port0"},
                                  {300, "/dev/ttyUSB9"}});
    const ComPortPaths paths(&overrides, "/test/dev");
    EXPECT_EQ(paths.DevicePath(3), "/dev/serial/by-id/usb-cable-if00-port0");
    EXPECT_EQ(paths.DevicePath(4), "/test/dev/ttyS3");
    EXPECT_EQ(paths.DevicePath(300), ""); // numbers outside 1 ... 256 stay unusable
    // A default-built ComPortPaths uses /dev and no overrides, so 40 becomes ttyUSB7 (40 - 33).
    EXPECT_EQ(ComPortPaths().DevicePath(40), "/dev/ttyUSB7");
}

} // namespace
