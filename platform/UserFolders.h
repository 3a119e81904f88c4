#pragma once
// Where per-user files live on this platform, in place of the registry's per-user hive.
#include <string>
#include <string_view>

struct UserFolders {
    std::string config;  // settings: $XDG_CONFIG_HOME, else ~/.config; empty when there is no home
    std::string runtime; // locks: $XDG_RUNTIME_DIR; empty when unset (locks then sit with the settings)
    std::string data;    // kept files: $XDG_DATA_HOME, else ~/.local/share; empty when there is no home

    static UserFolders FromEnvironment();
};

// The folder of a registry-style root inside the config folder: "Software\Quib\Dravix" gives
// <config>/Quib/Dravix. Empty when `config` is empty.
std::string RootFolder(const std::string& config, std::string_view root);

// `name` usable as one file name: every byte other than letters, digits, '.', '-' and '_'
// becomes '_', and a name of dots alone gets a leading '_'.
std::string SafeFileName(std::string_view name);
