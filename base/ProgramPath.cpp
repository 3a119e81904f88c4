#include "base/ProgramPath.h"

#include <filesystem>
#include <system_error>

namespace {

std::filesystem::path ExecutablePath()
{
    std::error_code ec;
    auto path = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path("rt5064n") : path;
}

} // namespace

// RT_INSTALLED_DATA_DIR, the installed data folder relative to the executable's folder, comes
// from the build's install layout; being relative, an installed tree works wherever it lies.
std::string ProgramDirectoryFor(const std::string& executableDir)
{
    const std::filesystem::path installed =
        (std::filesystem::path(executableDir) / RT_INSTALLED_DATA_DIR).lexically_normal();
    std::error_code ec;
    if (!std::filesystem::is_directory(installed, ec))
        return executableDir;
    const std::string dir = installed.string();
    return dir.ends_with('/') ? dir : dir + "/";
}

std::string ProgramDirectory()
{
    std::string dir = ExecutablePath().parent_path().string();
    return ProgramDirectoryFor(dir.empty() ? std::string("./") : dir + "/");
}

std::string ExecutableFileName()
{
    return ExecutablePath().filename().string();
}
