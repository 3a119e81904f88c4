/*
 * Builds the image a write would leave, which is a copy of the radio's memory with the sent bytes
 * laid over the inclusive range. It then takes both the current memory and that image into
 * document images in the same way and compares the two.
 */
#include "core/WritePreview.h"

#include "core/ComparedFile.h"
#include "model/cmcEeprom.h"

ImageComparison PreviewWrite(const cmcEeprom& radio, const cmcEeprom& sent, const AddressRange& range,
                             const std::string& programDir)
{
    if (range.first < 0 || range.first > range.last || !radio.IsValidAddress(range.last) ||
        !sent.IsValidAddress(range.last))
        return {};
    cmcEeprom written;
    written.Assign(radio);
    // The range is inclusive: {0x10, 0x1F} copies 16 bytes from the same addresses of `sent`.
    written.WriteBlock(range.first, sent.Data() + range.first, range.last - range.first + 1);
    DocumentImages before;
    DocumentImages after;
    TakeComparedRegion(before, radio, programDir);
    TakeComparedRegion(after, written, programDir);
    return CompareImages({before.current, before.modelType}, {after.current, after.modelType});
}
