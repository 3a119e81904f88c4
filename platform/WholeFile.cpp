/*
 * Reads a whole file as raw bytes, returning nothing when the file cannot be opened or a read
 * fails.
 */
#include "platform/WholeFile.h"

#include <fstream>
#include <iterator>

std::optional<std::string> ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return text;
}
