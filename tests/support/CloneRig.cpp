/*
 * Helpers for the clone tests. They copy a driver result into owned vectors before the record goes
 * away, find the data blocks inside the bytes the PC wrote, and generate deterministic image bytes
 * from a seed.
 */
#include "CloneRig.h"

#include <cstdlib>
#include <string>

CloneOutcome CopyOutcome(const dst_CDrv_Result& result, bool portOpen)
{
    CloneOutcome outcome;
    outcome.operation = result.operation;
    outcome.code = result.result;
    outcome.model = result.model;
    outcome.extra = result.extra;
    outcome.payload.assign(result.payload.Data(), result.payload.Data() + result.payload.Length());
    // The image buffer may be absent, and is copied only when Data() is non-null.
    const uint8_t* image = result.image.Data();
    if (image)
        outcome.image.assign(image, image + result.image.Size());
    outcome.portOpen = portOpen;
    return outcome;
}

std::vector<SentBlock> SentBlocks(const std::vector<uint8_t>& sent)
{
    static const uint8_t Head[] = {0xFE, 0xFE, 0xEE, 0xEF, 0xE4};
    std::vector<SentBlock> blocks;
    // A block is the five-byte head followed by six hex characters: four for the address and two
    // for the count. The loop only looks at heads that have more than those eleven bytes after
    // position i.
    for (size_t i = 0; i + sizeof Head + 6 < sent.size(); ++i) {
        if (!std::equal(Head, Head + sizeof Head, sent.begin() + static_cast<long>(i)))
            continue;
        const std::string text(sent.begin() + static_cast<long>(i + sizeof Head),
                               sent.begin() + static_cast<long>(i + sizeof Head + 6));
        SentBlock block;
        block.address = static_cast<int>(std::strtol(text.substr(0, 4).c_str(), nullptr, 16));
        block.count = static_cast<int>(std::strtol(text.substr(4, 2).c_str(), nullptr, 16));
        // The end lies past the head, the six characters, two hex characters per data byte, two
        // more characters and one final byte. For example, a count of 0x10 found at i = 0 ends at
        // 5+6+32+2+1 = 46.
        block.end = i + sizeof Head + 6 + 2 * static_cast<size_t>(block.count) + 2 + 1;
        blocks.push_back(block);
    }
    return blocks;
}

std::vector<uint8_t> ImagePattern(int count, uint8_t seed)
{
    std::vector<uint8_t> bytes(static_cast<size_t>(count));
    for (int a = 0; a < count; ++a)
        bytes[a] = static_cast<uint8_t>(a * 13 + (a >> 7) + seed);
    return bytes;
}
