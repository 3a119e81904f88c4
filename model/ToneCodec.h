#pragma once
// A tone in the image is two bytes: byte 0 bit 7 no tone, bit 6 DTCS (else CTCSS), bit 5 DTCS
// inverted, bit 0 DTCS code bit 8; byte 1 the CTCSS index or DTCS code bits 0-7.
#include <cstdint>

#include "model/RecordFields.h"

datTone DecodeTone(const uint8_t* bytes);
// Writes bits 7 and 6 and byte 1; bits 5 and 0 only for a DTCS tone, since they mean nothing to
// a CTCSS tone. Bits 4-1 of byte 0 are left alone.
void EncodeTone(uint8_t* bytes, const datTone& tone);
