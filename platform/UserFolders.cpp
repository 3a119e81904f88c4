/*
 * Derives the per-user config, data and runtime folders from XDG variables, falling back to
 * folders under the home folder. Also maps registry-style key paths to folders below the config
 * folder, with each part reduced to safe file-name bytes.
 */
#include "platform/UserFolders.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

#include "platform/TextNoCase.h"

namespace {

// XDG folders given as relative paths are to be ignored.
std::string AbsoluteEnv(const char* name)
{
    const char* value = std::getenv(name);
    return (value && value[0] == '/') ? std::string(value) : std::string();
}

std::string HomeFolder()
{
    // An absolute HOME wins. Otherwise the password entry of the real user is used, and a relative
    // or missing folder there gives an empty home.
    std::string home = AbsoluteEnv("HOME");
    if (!home.empty())
        return home;
    const passwd* entry = getpwuid(getuid());
    return (entry && entry->pw_dir && entry->pw_dir[0] == '/') ? std::string(entry->pw_dir) : std::string();
}

// `folder` when given, else the folder `inHome` below the home folder.
std::string OrInHome(std::string folder, const char* inHome)
{
    if (!folder.empty())
        return folder;
    const std::string home = HomeFolder();
    // Without a home the result stays empty, instead of becoming a folder such as /.config at the
    // file system root.
    return home.empty() ? home : home + inHome;
}

bool SafeByte(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.'
        || c == '-' || c == '_';
}

} // namespace

UserFolders UserFolders::FromEnvironment()
{
    UserFolders folders;
    folders.config = OrInHome(AbsoluteEnv("XDG_CONFIG_HOME"), "/.config");
    folders.data = OrInHome(AbsoluteEnv("XDG_DATA_HOME"), "/.local/share");
    folders.runtime = AbsoluteEnv("XDG_RUNTIME_DIR");
    return folders;
}

std::string RootFolder(const std::string& config, std::string_view root)
{
    if (config.empty())
        return {};
    std::string folder = config;
    bool first = true;
    while (!root.empty()) {
        size_t end = root.find('\\');
        std::string_view part = root.substr(0, end);
        root.remove_prefix(end == std::string_view::npos ? root.size() : end + 1);
        // Empty parts from doubled or outer backslashes are skipped without clearing first, so
        // "\Software\X" still drops Software.
        if (part.empty())
            continue;
        // The registry's "Software" level is what the config folder already stands for.
        if (!(first && SameTextNoCase(part, "Software")))
            folder += '/' + SafeFileName(part);
        first = false;
    }
    return folder;
}

std::string SafeFileName(std::string_view name)
{
    std::string safe;
    for (char c : name)
        safe += SafeByte(c) ? c : '_';
    // An empty name or a name of dots alone is prefixed with '_': ".." becomes "_..", and ""
    // becomes "_".
    if (safe.find_first_not_of('.') == std::string::npos)
        safe.insert(0, 1, '_');
    return safe;
}
