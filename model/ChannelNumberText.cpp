/*
 * Formats 1-based channel numbers from a channel index, using the image's bank lookups when bank
 * operations are on.
 */
#include "model/ChannelNumberText.h"

#include <cstdio>

#include "base/Globals.h"
#include "model/BankQueries.h"
#include "overlay/cmcGTex.h"

namespace {

struct BankPosition {
    int bank;
    int position;  // 0-based within the bank
};

BankPosition PositionOf(const uint8_t* image, int index)
{
    // BankOfNumber takes the 1-based number, and the position is the index minus the bank's first
    // index.
    const int bank = BankOfNumber(image, index + 1);
    return {bank, index - BankFirst(image, bank)};
}

} // namespace

bool BankOperationEnabled()
{
    return Globals::Lang().Line("GI_Tree_Branch_Mch_BankOperation", 0) != "None";
}

std::string ChannelNumberText(const uint8_t* image, int index, bool bankOperation)
{
    char text[32];
    if (bankOperation) {
        const BankPosition at = PositionOf(image, index);
        // "%3d" pads the position to three places: bank 1 with position 4 gives "2-  5".
        std::snprintf(text, sizeof text, "%d-%3d", at.bank + 1, at.position + 1);
    } else {
        std::snprintf(text, sizeof text, "%d", index + 1);
    }
    return text;
}

std::string ChannelReferenceText(const uint8_t* image, int index, bool bankOperation,
                                 const std::string& suffix)
{
    // Both forms count within the bank, so without bank operations the text is position + 1 rather
    // than the index + 1 that ChannelNumberText uses.
    const BankPosition at = PositionOf(image, index);
    char text[32];
    if (bankOperation)
        std::snprintf(text, sizeof text, "%d-%d", at.bank + 1, at.position + 1);
    else
        std::snprintf(text, sizeof text, "%d", at.position + 1);
    return text + suffix;
}

std::string NewRowTitle() { return Globals::Lang().Line("GI_NewChTitle", 0); }
