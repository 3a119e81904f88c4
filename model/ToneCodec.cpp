/*
 * Converts a tone between datTone and its two-byte image form. DecodeTone reads the flag bits of
 * byte 0 and the code from byte 1. EncodeTone writes them back into bytes that already hold the
 * image's current values.
 */
#include "model/ToneCodec.h"

#include "model/ImageBytes.h"

namespace {
constexpr unsigned NoToneBit = 7;
constexpr unsigned DtcsBit = 6;
constexpr unsigned InvertedBit = 5;
constexpr unsigned CodeBit8 = 0;
} // namespace

datTone DecodeTone(const uint8_t* bytes)
{
    datTone tone;
    const bool dtcs = GetBit(bytes[0], DtcsBit);
    if (!GetBit(bytes[0], NoToneBit))
        tone.flags |= datTone::On;
    if (dtcs) {
        tone.flags |= datTone::Dtcs;
        if (GetBit(bytes[0], InvertedBit))
            tone.flags |= datTone::Inverted;
        // The ninth code bit comes from bit 0, so codes run from 0 to 511; bytes[0] 0x41 with
        // bytes[1] 0x23 gives 0x123, which is 291.
        tone.dtcs = static_cast<uint16_t>(GetBit(bytes[0], CodeBit8) << 8 | bytes[1]);
    } else {
        tone.ctcss = bytes[1];
    }
    return tone;
}

void EncodeTone(uint8_t* bytes, const datTone& tone)
{
    const bool dtcs = (tone.flags & datTone::Dtcs) != 0;
    // A set bit 7 means no tone, so it is the inverse of On.
    SetBit(bytes[0], NoToneBit, (tone.flags & datTone::On) == 0);
    SetBit(bytes[0], DtcsBit, dtcs);
    if (dtcs) {
        SetBit(bytes[0], InvertedBit, (tone.flags & datTone::Inverted) != 0);
        SetBit(bytes[0], CodeBit8, (tone.dtcs >> 8) & 1);
        bytes[1] = static_cast<uint8_t>(tone.dtcs);
    } else {
        bytes[1] = static_cast<uint8_t>(tone.ctcss);
    }
}
