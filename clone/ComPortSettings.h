#pragma once
// Per-port device paths kept in the settings: under the key "Serial Ports", a string value
// "Port<n>" holds the device path of port n. Read once, when the program starts.
#include <map>
#include <string>

#include "platform/ComPortPaths.h"
#include "platform/SettingsTree.h"
#include "platform/UserFolders.h"

class ComPortSettings final : public ComPortOverrides {
public:
    static constexpr const char* Key = "Serial Ports";

    explicit ComPortSettings(const SettingsTree& settings);

    std::string DevicePath(int port) const override;

private:
    std::map<int, std::string> paths_;
};

// The port settings of the per-user settings file of the program's root ("Software\Quib\Dravix"),
// the file the settings object reads. The start-up code installs them with SetComPortOverrides.
ComPortSettings LoadComPortSettings(const std::string& root,
                                    const UserFolders& folders = UserFolders::FromEnvironment());
