/*
 * Tests the serial port scan against a fake /dev, /sys and /proc built under a temporary folder. A
 * ComPortScan combines ComPortPaths (number to device path, with overrides) and a sysfs root. From
 * these it lists port numbers, display names and ports backed by a serial driver. Rows adds a
 * diagnosis for each port from a PortSystem, which supplies node facts, the user's ids, group
 * names and a proc root. Free functions for permissions, ports held by running services and COM
 * number parsing are tested on their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>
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
        // The folder name holds the process id and the test name, so parallel runs and separate
        // tests never share a tree. remove_all first clears anything left by an earlier run.
        root = fs::temp_directory_path() /
               ("comports_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        dev = (root / "dev").string();
        sys = (root / "sys").string();

        // ttyS0 (port 1) sits below two generic serial-base devices, and its name "serial" comes
        // from the pnp driver above them. ttyS1 (port 2) has port type 0, which makes it the empty
        // driver slot.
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
        // The USB adapter's name is built from manufacturer and product files one level above its
        // interface directory. The by-id link points back at ttyUSB0.
        Tty("ttyUSB0", "devices/pci0/usb1/1-2/1-2:1.0/ttyUSB0", "");
        File("sys/devices/pci0/usb1/1-2/manufacturer", "Acme\n");
        File("sys/devices/pci0/usb1/1-2/product", "Serial Cable\n");
        Link("dev/serial/by-id/usb-Acme-if00-port0", "../../ttyUSB0");
        Tty("ttyACM2", "devices/pci0/usb1/1-3/1-3:1.0", "");
        File("sys/devices/pci0/usb1/1-3/product", "Programming Cable\n");
        File("dev/pts/4", "");
        // ttyUSB5 has a device tree entry but no node under dev, so port 38 must not appear
        // anywhere.
        Dir("sys/class/tty/ttyUSB5");
        Link("sys/class/tty/ttyUSB5/device", "../../../devices/pci0/usb1/1-2/1-2:1.0");

        // Port 5 reaches ttyUSB0 through its stable link, port 7 is the pseudo-terminal, and port
        // 9 names a path that does not exist and so is never listed.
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
        // Three ".." steps lead from sys/class/tty/<name> back up to sys, so the relative link
        // resolves inside the fake tree.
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
        // The target is made relative to the link's own directory, so the link resolves correctly
        // however deep the device entry sits.
        Link("sys/" + from, fs::relative(root / "sys" / to, root / "sys" / fs::path(from).parent_path()).string());
    }
    ComPortScan Scan() const { return ComPortScan(ComPortPaths(&overrides, dev), sys); }

    // The machine as a user (1000, groups 1000 and 24) sees it: nodes are character devices
    // anyone may use unless `nodes` says otherwise; group 20 is "dialout".
    PortSystem System() const
    {
        PortSystem system;
        system.procRoot = (root / "proc").string();
        system.user = {1000, {1000, 24}};
        // The path is canonicalized first, so a port reached through a link (port 5) is judged by
        // the same entry as its real node. A path that cannot be resolved gives no facts, and an
        // unlisted node counts as a character device open to everyone.
        system.facts = [this](const std::string& path) -> std::optional<NodeFacts> {
            std::error_code ec;
            const std::string node = fs::canonical(path, ec).string();
            if (ec)
                return std::nullopt;
            const auto given = nodes.find(node);
            return given == nodes.end() ? NodeFacts{true, 0666, 0, 0} : given->second;
        };
        system.groupName = [](unsigned id) { return id == 20 ? std::string("dialout") : std::to_string(id); };
        return system;
    }
    // A process that holds the device open, as /proc shows it.
    void Holder(int pid, const std::string& name, const std::string& device)
    {
        File("proc/" + std::to_string(pid) + "/comm", name + "\n");
        // Descriptor 7 of the process is a link to the node's absolute path, which is what the
        // scan looks for to report a holder.
        Link("proc/" + std::to_string(pid) + "/fd/7", (root / "dev" / device).string());
    }
    const PortRow& RowOf(const std::vector<PortRow>& rows, int number)
    {
        // A missing row throws, so the test fails at that point and never reads through an end
        // iterator.
        const auto found = std::find_if(rows.begin(), rows.end(), [&](const PortRow& r) { return r.number == number; });
        if (found == rows.end())
            throw std::runtime_error("no row for port " + std::to_string(number));
        return *found;
    }

    fs::path root;
    std::string dev;
    std::string sys;
    MapComPortOverrides overrides;
    std::map<std::string, NodeFacts> nodes; // by the node's real path
};

TEST_F(FakeMachine, NumbersAreThePortsWhoseDeviceExists)
{
    // Port 2 is missing because its slot has no UART, port 9 because its path does not exist, and
    // port 38 because it has no node.
    EXPECT_EQ(Scan().Numbers(), (Texts{"1", "3", "5", "7", "33", "163"}));
}

TEST_F(FakeMachine, NamesComeFromTheDeviceTree)
{
    // Port 7 has no entry because a pseudo-terminal has no device tree name to show.
    EXPECT_EQ(Scan().Names(),
              (Texts{"1: serial (" + dev + "/ttyS0)", "3: serial8250 (" + dev + "/ttyS2)",
                     "5: Acme Serial Cable (" + dev + "/serial/by-id/usb-Acme-if00-port0)",
                     "33: Acme Serial Cable (" + dev + "/ttyUSB0)",
                     "163: Programming Cable (" + dev + "/ttyACM2)"}));
}

TEST_F(FakeMachine, RegisteredPortsBelongToASerialDriver)
{
    // Port 7 drops out here because no serial driver stands behind a pseudo-terminal.
    EXPECT_EQ(Scan().Registered(), (Texts{"1", "3", "5", "33", "163"}));
}

TEST_F(FakeMachine, AnOverrideHidesTheBuiltInDeviceOfItsNumber)
{
    // With 33 pointed at the pseudo-terminal, 33 still exists as a number but no longer counts as
    // registered.
    overrides.paths[33] = dev + "/pts/4";
    EXPECT_EQ(Scan().Registered(), (Texts{"1", "3", "5", "163"}));
    EXPECT_EQ(Scan().Numbers(), (Texts{"1", "3", "5", "7", "33", "163"}));
}

TEST_F(FakeMachine, RowsNameEachPortItsDeviceTreeNameAndItsStableLink)
{
    // With false, empty driver slots are left out, so port 2 is not among the rows.
    const std::vector<PortRow> rows = Scan().Rows(false, System());
    std::vector<int> numbers;
    for (const PortRow& row : rows)
        numbers.push_back(row.number);
    EXPECT_EQ(numbers, (std::vector<int>{1, 3, 5, 7, 33, 163}));
    EXPECT_EQ(RowOf(rows, 33).path, dev + "/ttyUSB0");
    EXPECT_EQ(RowOf(rows, 33).name, "Acme Serial Cable");
    EXPECT_EQ(RowOf(rows, 33).byId, "usb-Acme-if00-port0");
    EXPECT_EQ(RowOf(rows, 5).byId, "usb-Acme-if00-port0") << "the link set for a number leads to the same device";
    EXPECT_EQ(RowOf(rows, 163).byId, "");
    EXPECT_EQ(RowOf(rows, 7).name, "") << "a pseudo-terminal has no device tree entry";
    for (const PortRow& row : rows) {
        SCOPED_TRACE(row.number);
        EXPECT_EQ(row.diagnosis.problem, PortProblem::None);
    }
}

TEST_F(FakeMachine, RowsSayWhyAPortCannotBeUsed)
{
    // The facts are keyed by real path, so port 5, which reaches ttyUSB0 through its link,
    // inherits ttyUSB0's permission problem.
    nodes[dev + "/ttyUSB0"] = {true, 0660, 0, 20};  // root:dialout, the user not in dialout
    nodes[dev + "/ttyS2"] = {true, 0660, 0, 24};    // a group the user is in
    nodes[dev + "/ttyS0"] = {true, 0600, 1000, 20}; // the user's own
    Holder(4321, "minicom", "ttyACM2");
    File("dev/notes.txt", "");
    // A false first field marks a node that is not a terminal. Overriding port 11 to it yields
    // NotATerminal.
    nodes[dev + "/notes.txt"] = {false, 0666, 1000, 1000};
    overrides.paths[11] = dev + "/notes.txt";
    // With true the empty slot, port 2, is included and diagnosed as NoUart.
    const std::vector<PortRow> rows = Scan().Rows(true, System());

    const struct {
        const char* name;
        int port;
        PortProblem problem;
    } cases[] = {
        {"a user outside the owning group", 33, PortProblem::PermissionDenied},
        {"the same device through its link", 5, PortProblem::PermissionDenied},
        {"a member of the owning group", 3, PortProblem::None},
        {"the owner", 1, PortProblem::None},
        {"held by another program", 163, PortProblem::Busy},
        {"a driver slot without a UART", 2, PortProblem::NoUart},
        {"a file that is no terminal", 11, PortProblem::NotATerminal},
        {"a pseudo-terminal is a terminal without a device tree entry", 7, PortProblem::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RowOf(rows, c.port).diagnosis.problem, c.problem);
    }
    EXPECT_EQ(RowOf(rows, 33).diagnosis.group, "dialout");
    ASSERT_TRUE(RowOf(rows, 163).diagnosis.holder);
    EXPECT_EQ(RowOf(rows, 163).diagnosis.holder->name, "minicom");
    EXPECT_EQ(RowOf(rows, 163).diagnosis.holder->pid, 4321);
    // Exactly one row, port 2, disappears when empty slots are not asked for.
    EXPECT_EQ(Scan().Rows(false, System()).size(), rows.size() - 1) << "empty slots only when asked for";
}

TEST(PortPermission, ReadAndWriteAsTheKernelGrantsThem)
{
    const struct {
        const char* name;
        PortUser user;
        NodeFacts node;
        bool may;
    } cases[] = {
        {"group member of a 0660 device", {1000, {1000, 20}}, {true, 0660, 0, 20}, true},
        {"not a member of a 0660 device", {1000, {1000}}, {true, 0660, 0, 20}, false},
        {"others may on a 0666 device", {1000, {1000}}, {true, 0666, 0, 20}, true},
        {"read alone is not enough", {1000, {1000, 20}}, {true, 0640, 0, 20}, false},
        {"the owner's own bits count, not the group's", {1000, {20}}, {true, 0060, 1000, 20}, false},
        {"root may always", {0, {0}}, {true, 0600, 5, 5}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MayReadAndWrite(c.user, c.node), c.may);
    }
}

TEST_F(FakeMachine, ServicesThatTakeSerialCablesAreFoundAmongTheProcesses)
{
    const std::string proc = (root / "proc").string();
    // The test's own entry under proc/self and an ordinary shell are both ignored. Only names
    // listed in SerialGrabberNames count, and the result holds their indexes in that list.
    File("proc/100/comm", "bash\n");
    File("proc/self/comm", "rt5064n-clone\n");
    EXPECT_TRUE(RunningSerialGrabbers(proc).empty());
    File("proc/300/comm", "brltty\n");
    EXPECT_EQ(RunningSerialGrabbers(proc), (std::vector<int>{1}));
    File("proc/200/comm", "ModemManager\n");
    EXPECT_EQ(RunningSerialGrabbers(proc), (std::vector<int>{0, 1}));
    EXPECT_STREQ(SerialGrabberNames[0], "ModemManager");
}

TEST(ComPortList, EmptyMachineListsNothing)
{
    // Missing roots give empty lists, not errors.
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
