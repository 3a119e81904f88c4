#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "platform/ComPortList.h"
#include "support/MapComPortOverrides.h"

namespace fs = std::filesystem;

namespace {

using Texts = std::vector<std::string>;

// A small /dev and /sys: two built-in ports (with and without the kernel's generic serial
// port devices in between), an empty driver slot, a USB serial adapter with a
// stable link, a USB modem-class adapter, a pseudo-terminal, and a device tree entry whose
// node is missing.
class FakeMachine : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() /
               ("comports_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        dev = (root / "dev").string();
        sys = (root / "sys").string();

        Tty("ttyS0", "devices/pnp0/00:00/00:00:0/00:00:0.0", "4");
        Subsystem("devices/pnp0/00:00/00:00:0/00:00:0.0", "bus/serial-base");
        Driver("devices/pnp0/00:00/00:00:0/00:00:0.0", "bus/serial-base/drivers/port");
        Subsystem("devices/pnp0/00:00/00:00:0", "bus/serial-base");
        Driver("devices/pnp0/00:00/00:00:0", "bus/serial-base/drivers/ctrl");
        Subsystem("devices/pnp0/00:00", "bus/pnp");
        Driver("devices/pnp0/00:00", "bus/pnp/drivers/serial");
        Tty("ttyS1", "devices/platform/serial8250", "0");
        Tty("ttyS2", "devices/platform/serial8250", "4");
        Driver("devices/platform/serial8250", "bus/platform/drivers/serial8250");
        Tty("ttyUSB0", "devices/pci0/usb1/1-2/1-2:1.0/ttyUSB0", "");
        File("sys/devices/pci0/usb1/1-2/manufacturer", "Acme\n");
        File("sys/devices/pci0/usb1/1-2/product", "Serial Cable\n");
        Link("dev/serial/by-id/usb-Acme-if00-port0", "../../ttyUSB0");
        Tty("ttyACM2", "devices/pci0/usb1/1-3/1-3:1.0", "");
        File("sys/devices/pci0/usb1/1-3/product", "Programming Cable\n");
        File("dev/pts/4", "");
        Dir("sys/class/tty/ttyUSB5");
        Link("sys/class/tty/ttyUSB5/device", "../../../devices/pci0/usb1/1-2/1-2:1.0");

        overrides.paths = {{5, dev + "/serial/by-id/usb-Acme-if00-port0"}, {7, dev + "/pts/4"},
                           {9, dev + "/gone"}};
    }
    void TearDown() override { fs::remove_all(root); }

    void Dir(const std::string& path) { fs::create_directories(root / path); }
    void File(const std::string& path, const std::string& text)
    {
        Dir(fs::path(path).parent_path().string());
        std::ofstream(root / path) << text;
    }
    void Link(const std::string& path, const std::string& target)
    {
        Dir(fs::path(path).parent_path().string());
        fs::create_symlink(target, root / path);
    }
    // A device node, its device tree entry and, for serial-core ports, the port type.
    void Tty(const std::string& name, const std::string& device, const std::string& type)
    {
        File("dev/" + name, "");
        Dir("sys/" + device);
        Dir("sys/class/tty/" + name);
        Link("sys/class/tty/" + name + "/device", "../../../" + device);
        if (!type.empty())
            File("sys/class/tty/" + name + "/type", type + "\n");
    }
    void Driver(const std::string& device, const std::string& driver)
    {
        SysLink(device + "/driver", driver);
    }
    void Subsystem(const std::string& device, const std::string& bus) { SysLink(device + "/subsystem", bus); }
    void SysLink(const std::string& from, const std::string& to)
    {
        Dir("sys/" + to);
        Link("sys/" + from, fs::relative(root / "sys" / to, root / "sys" / fs::path(from).parent_path()).string());
    }
    ComPortScan Scan() const { return ComPortScan(ComPortPaths(&overrides, dev), sys); }

    fs::path root;
    std::string dev;
    std::string sys;
    MapComPortOverrides overrides;
};

TEST_F(FakeMachine, NumbersAreThePortsWhoseDeviceExists)
{
    EXPECT_EQ(Scan().Numbers(), (Texts{"1", "3", "5", "7", "33", "163"}));
}

TEST_F(FakeMachine, NamesComeFromTheDeviceTree)
{
    EXPECT_EQ(Scan().Names(),
              (Texts{"1: serial (" + dev + "/ttyS0)", "3: serial8250 (" + dev + "/ttyS2)",
                     "5: Acme Serial Cable (" + dev + "/serial/by-id/usb-Acme-if00-port0)",
                     "33: Acme Serial Cable (" + dev + "/ttyUSB0)",
                     "163: Programming Cable (" + dev + "/ttyACM2)"}));
}

TEST_F(FakeMachine, RegisteredPortsBelongToASerialDriver)
{
    EXPECT_EQ(Scan().Registered(), (Texts{"1", "3", "5", "33", "163"}));
}

TEST_F(FakeMachine, AnOverrideHidesTheBuiltInDeviceOfItsNumber)
{
    overrides.paths[33] = dev + "/pts/4";
    EXPECT_EQ(Scan().Registered(), (Texts{"1", "3", "5", "163"}));
    EXPECT_EQ(Scan().Numbers(), (Texts{"1", "3", "5", "7", "33", "163"}));
}

TEST(ComPortList, EmptyMachineListsNothing)
{
    const ComPortScan scan(ComPortPaths(nullptr, "/nonexistent/dev"), "/nonexistent/sys");
    EXPECT_TRUE(scan.Numbers().empty());
    EXPECT_TRUE(scan.Names().empty());
    EXPECT_TRUE(scan.Registered().empty());
}

TEST(ComPortNumber, ReadsTheNumberAfterComOrAtTheStart)
{
    const struct {
        const char* text;
        int number;
    } cases[] = {
        {"COM7", 7},
        {"7: USB Serial Port (COM7)", 7},
        {"163: Programming Cable (/dev/ttyACM2)", 163},
        {"12", 12},
        {" 9", 9},
        {"COM", 0},
        {"COMx", 0},
        {"com3", 0},
        {"", 0},
        {"-4", -4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ComPortNumber(c.text), c.number);
    }
}

} // namespace
