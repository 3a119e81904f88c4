#pragma once
// The numbered serial ports present on this machine, for the port selection dialog: found
// through the device paths of the numbers and the kernel's device tree (sysfs).
#include <string>
#include <vector>

#include "platform/ComPortPaths.h"
#include "platform/PortDiagnosis.h"

// One port as `rt5064n-clone ports` prints it and the port dialog lists it.
struct PortRow {
    int number = 0;
    std::string path; // as configured
    std::string name; // from the device tree; "" when it describes none
    std::string byId; // the name of the /dev/serial/by-id link to the device; "" when none
    PortDiagnosis diagnosis;
};

class ComPortScan {
public:
    explicit ComPortScan(ComPortPaths paths, std::string sysRoot = "/sys");

    // Numbers whose device exists; a serial driver slot without a UART behind it does not.
    std::vector<std::string> Numbers() const;
    // "N: friendly name (device)" for every present port that the device tree describes.
    std::vector<std::string> Names() const;
    // Numbers of present ports that belong to a kernel serial driver (no pseudo-terminals).
    std::vector<std::string> Registered() const;
    // Every present port with what stands in the way of using it; with `emptySlots` also the
    // serial driver slots without a UART, which say so.
    std::vector<PortRow> Rows(bool emptySlots, const PortSystem& system) const;

private:
    struct Port {
        int number;
        std::string path;      // as configured
        std::string ttyName;   // the device node's name after following links
        bool uartless = false; // a serial driver slot without hardware
    };
    std::vector<Port> Present(bool emptySlots = false) const;
    std::string ByIdName(const Port& port) const;
    std::string TtyDir(const Port& port) const;
    std::string FriendlyName(const Port& port) const;

    ComPortPaths paths_;
    std::string sysRoot_;
};

// The same lists for this machine, with the port settings of the settings store.
std::vector<std::string> ListComPortNumbers();
std::vector<std::string> ListComPortNames();
std::vector<std::string> ListRegistryComPorts();
std::vector<PortRow> ListComPortRows(bool emptySlots);

// The number after a leading "COM", or the number the text begins with: "COM7" and
// "7: USB Serial (/dev/ttyUSB0)" both give 7.
int ComPortNumber(const std::string& text);
