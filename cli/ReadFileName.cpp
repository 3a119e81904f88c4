#include "cli/ReadFileName.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cctype>

namespace {

// More copies of one radio than anybody keeps: past them the folder is taken to be unusable.
constexpr int MaxCopies = 10000;
constexpr mode_t NewFileMode = 0666;

std::string FileNamePart(const std::string& text, const char* blank)
{
    if (text.empty())
        return blank;
    std::string part;
    for (const char c : text) {
        const bool plain = std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.';
        part += plain && static_cast<unsigned char>(c) < 0x80 ? c : '_';
    }
    return part;
}

} // namespace

std::string ReadFileName(const std::string& model, const std::string& serial, int copy)
{
    std::string name = FileNamePart(model, "radio") + "_" + FileNamePart(serial, "unknown");
    if (copy > 1)
        name += "-" + std::to_string(copy);
    return name + ".icf";
}

std::optional<std::string> ReserveReadFile(const std::string& folder, const std::string& model,
                                           const std::string& serial)
{
    const std::string prefix = folder.ends_with('/') ? folder : folder + "/";
    for (int copy = 1; copy <= MaxCopies; ++copy) {
        const std::string path = prefix + ReadFileName(model, serial, copy);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NewFileMode);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        if (errno != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}

void DropReservedFile(const std::string& path)
{
    ::unlink(path.c_str());
}
