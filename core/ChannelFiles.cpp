/*
 * Writes ChannelCsv's text through ReplaceFile; only its Ok result counts as written.
 */
#include "core/ChannelFiles.h"

#include "core/ChannelTable.h"
#include "platform/AtomicFile.h"

bool WriteChannelFile(const cmcEeprom& image, int modelType, char delimiter, const std::string& path)
{
    return ReplaceFile(path, ChannelCsv(image, modelType, delimiter)) == FileReplace::Ok;
}
