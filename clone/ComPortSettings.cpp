/*
 * Reads each port's device path from the settings tree into a map once, and answers later lookups
 * from that map alone.
 */
#include "clone/ComPortSettings.h"

#include "platform/SettingsFile.h"

ComPortSettings::ComPortSettings(const SettingsTree& settings)
{
    // Values of another type, and empty texts, leave the port with its built-in device.
    for (int port = FirstComPort; port <= LastComPort; ++port) {
        std::string path = settings.String(Key, "Port" + std::to_string(port)).value_or("");
        if (!path.empty())
            paths_[port] = std::move(path);
    }
}

std::string ComPortSettings::DevicePath(int port) const
{
    const auto found = paths_.find(port);
    // A port with no stored path gives an empty string.
    return found == paths_.end() ? std::string() : found->second;
}

// Reads the settings file of the root's folder under the user's config folder.
ComPortSettings LoadComPortSettings(const std::string& root, const UserFolders& folders)
{
    return ComPortSettings(SettingsFile(RootFolder(folders.config, root)).Load());
}
