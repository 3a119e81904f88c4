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

std::string ProgramDirectory()
{
    std::string dir = ExecutablePath().parent_path().string();
    return dir.empty() ? std::string("./") : dir + "/";
}

std::string ExecutableFileName()
{
    return ExecutablePath().filename().string();
}
