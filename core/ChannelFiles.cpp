#include "core/ChannelFiles.h"

#include <fstream>
#include <iterator>

#include "core/ChannelTable.h"
#include "platform/AtomicFile.h"

bool WriteChannelFile(const cmcEeprom& image, int modelType, char delimiter, const std::string& path)
{
    return ReplaceFile(path, ChannelCsv(image, modelType, delimiter)) == FileReplace::Ok;
}

std::optional<std::string> ReadChannelFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string text(std::istreambuf_iterator<char>(in), {});
    if (in.bad())
        return std::nullopt;
    return text;
}
