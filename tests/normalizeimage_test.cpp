// Normalization of an image after a load and before a save or a clone write. Each case sets up
// the state one step looks at; it fails when that step is skipped or runs out of order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include "model/ImagePacking.h"
#include "model/InitialImage.h"
#include "model/NormalizeImage.h"
#include "model/cmcEeprom.h"

namespace {

// Offsets of the channel records (22 bytes each, as UseChannel steps), the channel extension
// records (14 bytes each, channel 1's starting at Extensions + 14) and the eight big-endian bank
// size words.
constexpr int Channels = 0x7F80;
constexpr int Extensions = 0xAC7E;
constexpr int BankSizes = 0xB9EE;

// Big-endian: the byte at 'at' is the high one, so bytes 0x27 0x10 read as 10000.
int Word(const uint8_t* p, int at)
{
    return p[at] << 8 | p[at + 1];
}

// Writes the low 16 bits of value high byte first, the inverse of Word.
void PutWord(uint8_t* p, int at, int value)
{
    p[at] = static_cast<uint8_t>(value >> 8);
    p[at + 1] = static_cast<uint8_t>(value);
}

// A channel in use at 146.52 MHz, optionally inhibited.
void UseChannel(uint8_t* p, int index, bool inhibited = false)
{
    // The first four bytes of the record hold the frequency big-endian; 146,520,000 is below 2^31,
    // so bit 31 is free to mark the channel inhibited.
    uint8_t* m = p + Channels + 22 * index;
    const uint32_t word = 146'520'000u | (inhibited ? 0x8000'0000u : 0);
    m[0] = static_cast<uint8_t>(word >> 24);
    m[1] = static_cast<uint8_t>(word >> 16);
    m[2] = static_cast<uint8_t>(word >> 8);
    m[3] = static_cast<uint8_t>(word);
}

// Passed by value into each setup, which may write into both images.
struct Images {
    uint8_t* p;  // the image being normalized
    uint8_t* d;  // the default image
};

// One case per normalization step: the model type (0 to 3) and mode to run, the bytes to write
// into zeroed images, and what to read back afterwards.
struct StepCase {
    const char* label;
    int modelType;
    NormalizeMode mode;
    std::function<void(Images)> setup;
    std::function<void(const uint8_t*)> check;
};

const StepCase StepCases[] = {
    {"first channel: the first one in use that is not inhibited", 0, NormalizeMode::BeforeSave,
     [](Images i) {
         // Channel 3 comes first but is inhibited, so 7, the next one in use, is chosen and 9
         // never matters.
         UseChannel(i.p, 3, true);
         UseChannel(i.p, 7);
         UseChannel(i.p, 9);
     },
     [](const uint8_t* p) { EXPECT_EQ(p[0x0291], 7); }},
    {"first channel: the first one in use when all are inhibited", 1, NormalizeMode::BeforeSave,
     [](Images i) {
         UseChannel(i.p, 3, true);
         UseChannel(i.p, 7, true);
     },
     [](const uint8_t* p) { EXPECT_EQ(p[0x0291], 3); }},
    {"first channel: inhibited ones count when 0x0298 bit 2 is set", 2, NormalizeMode::BeforeSave,
     [](Images i) {
         UseChannel(i.p, 3, true);
         UseChannel(i.p, 7);
         // 0x04 is bit 2 of 0x0298, so inhibited channel 3 counts again and wins over 7.
         i.p[0x0298] = 0x04;
     },
     [](const uint8_t* p) { EXPECT_EQ(p[0x0291], 3); }},
    {"first channel: none among the first 160 keeps the default", 3, NormalizeMode::BeforeSave,
     [](Images i) {
         // Channel 170 is the only one in use and lies past the first 160, so nothing is found and
         // the default's 0x55 replaces the image's 0x11.
         UseChannel(i.p, 170);
         i.p[0x0291] = 0x11;
         i.d[0x0291] = 0x55;
     },
     [](const uint8_t* p) { EXPECT_EQ(p[0x0291], 0x55); }},
    {"first scan list with a scan type, up to the 17th", 0, NormalizeMode::BeforeSave,
     [](Images i) {
         // Scan list records start at 0xBBD0, 16 bytes each, with the type at byte 10; only list
         // 18 has one, and the expected 16 differs from the default 0x44 that the next case, with
         // no type at all, gets.
         i.p[0xBBD0 + 18 * 16 + 10] = 0x03;
         i.d[0x0293] = 0x44;
     },
     [](const uint8_t* p) { EXPECT_EQ(p[0x0293], 16); }},
    {"first scan list: none keeps the default", 0, NormalizeMode::BeforeSave,
     [](Images i) {
         i.p[0x0293] = 9;
         i.d[0x0293] = 0x44;
     },
     [](const uint8_t* p) { EXPECT_EQ(p[0x0293], 0x44); }},
    {"first DTMF memory with digits", 1, NormalizeMode::BeforeSave,
     [](Images i) {
         // DTMF memories are 21 bytes each from 0xBD02 with their byte 20 set here; memories 2 and
         // 5 have it, and the lower number is written.
         i.p[0xBD02 + 21 * 2 + 20] = 4;
         i.p[0xBD02 + 21 * 5 + 20] = 4;
     },
     [](const uint8_t* p) { EXPECT_EQ(p[0x0294], 2); }},
    {"first channel of each bank, as a position in the bank", 0, NormalizeMode::BeforeSave,
     [](Images i) {
         // Worked example: bank 0's slots 0-3 hold channel 1, inhibited, and channel 2, so its
         // byte is 2; bank 2's slots 4-9 hold only channel 6, inhibited, so the first in use
         // counts and 6 - 4 = 2.
         PutWord(i.p, BankSizes, 4);       // slots 0-3
         PutWord(i.p, BankSizes + 4, 6);   // bank 2: slots 4-9
         UseChannel(i.p, 1, true);
         UseChannel(i.p, 2);
         UseChannel(i.p, 6, true);
         i.p[0x029B] = 9;                  // bank 1 is empty: its byte is cleared
     },
     [](const uint8_t* p) {
         const uint8_t expected[8] = {2, 0, 2, 0, 0, 0, 0, 0};
         EXPECT_TRUE(std::equal(expected, expected + 8, p + 0x029A));
     }},
    {"bank walks use the sizes before they are clamped", 1, NormalizeMode::BeforeSave,
     [](Images i) {
         // Size 250 is past 240, so the bank ends up cleared to 0, yet channel 5 is still found at
         // position 5 because the walk came first.
         PutWord(i.p, BankSizes, 250);
         UseChannel(i.p, 5);
     },
     [](const uint8_t* p) {
         EXPECT_EQ(p[0x029A], 5);
         EXPECT_EQ(Word(p, BankSizes), 0);
     }},
    {"bank sizes past 240 clear that bank and every later one", 0, NormalizeMode::BeforeSave,
     [](Images i) {
         // Running totals 100, 200, 250: bank 2 takes the total past 240, so it and bank 3 are
         // cleared, although bank 3's 10 alone would fit.
         const int sizes[8] = {100, 100, 50, 10, 0, 0, 0, 0};
         for (int b = 0; b < 8; ++b)
             PutWord(i.p, BankSizes + 2 * b, sizes[b]);
     },
     [](const uint8_t* p) {
         EXPECT_EQ(Word(p, BankSizes), 100);
         EXPECT_EQ(Word(p, BankSizes + 2), 100);
         EXPECT_EQ(Word(p, BankSizes + 4), 0);
         EXPECT_EQ(Word(p, BankSizes + 6), 0);
     }},
    {"kept pair copied while bit 3 is clear, then bit 3 from the defaults", 0, NormalizeMode::BeforeSave,
     [](Images i) {
         // Bit 3 of 0xD7 is clear, so 5 and 0 are copied into 0xBA08 and 0xBA09; of the flags,
         // bits 5 and 2-0 stay, bits 7, 6 and 4 are dropped, and bit 3 comes from the default's
         // 0x08.
         i.p[0xBA01] = 5;
         i.p[0xBA02] = 0;
         i.p[0xBA08] = 7;
         i.p[0xBA09] = 7;
         i.p[0xBA0A] = 0xD7;
         i.d[0xBA0A] = 0x08;
     },
     [](const uint8_t* p) {
         EXPECT_EQ(p[0xBA08], 5);
         EXPECT_EQ(p[0xBA09], 0);
         EXPECT_EQ(p[0xBA0A], 0x08 | 0x20 | 0x07);
     }},
    {"kept pair restored from its copies while bit 3 is set", 0, NormalizeMode::BeforeSave,
     [](Images i) {
         // 0x28 sets bits 5 and 3; bit 5 brings 9 back into 0xBA01, no bit does so for 0xBA02,
         // which keeps 2, and bit 3 is then taken from the default 0, leaving 0x20.
         i.p[0xBA01] = 1;
         i.p[0xBA02] = 2;
         i.p[0xBA08] = 9;
         i.p[0xBA09] = 8;
         i.p[0xBA0A] = 0x28;  // bit 5: the first copy is valid
     },
     [](const uint8_t* p) {
         EXPECT_EQ(p[0xBA01], 9);
         EXPECT_EQ(p[0xBA02], 2);
         EXPECT_EQ(p[0xBA0A], 0x20);
     }},
    {"comment texts: bytes outside 32-126 become spaces", 0, NormalizeMode::BeforeSave,
     [](Images i) {
         // Both ends of 32 to 126 count as printable: 0x7E stays, while 0x07, 0x7F and 0x80 become
         // spaces and the 'A' fill is left alone.
         std::fill(i.p + 0xBA30, i.p + 0xBA50, 'A');
         i.p[0xBA30] = 0x07;
         i.p[0xBA31] = 0x7E;
         i.p[0xBA40] = 0x80;
         i.p[0xBA4F] = 0x7F;
     },
     [](const uint8_t* p) {
         EXPECT_EQ(p[0xBA30], ' ');
         EXPECT_EQ(p[0xBA31], 0x7E);
         EXPECT_EQ(p[0xBA32], 'A');
         EXPECT_EQ(p[0xBA40], ' ');
         EXPECT_EQ(p[0xBA4F], ' ');
     }},
    {"load fix-up of the key assignments", 0, NormalizeMode::AfterLoad,
     [](Images i) {
         // Each of the three values in the table becomes 67, while the same 27 at 0x9430 lies
         // outside it and stays; the fix-up also sets bit 5 of 0xCFC3 and writes 1 to 0xCFD6.
         i.p[0x9421] = 27;
         i.p[0x9425] = 38;
         i.p[0x9426] = 37;
         i.p[0x9430] = 27;  // beyond the 16 bytes
     },
     [](const uint8_t* p) {
         EXPECT_EQ(p[0x9421], 67);
         EXPECT_EQ(p[0x9425], 67);
         EXPECT_EQ(p[0x9426], 67);
         EXPECT_EQ(p[0x9430], 27);
         EXPECT_EQ(p[0xCFC3] & 0x20, 0x20);
         EXPECT_EQ(p[0xCFD6], 1);
     }},
    {"key fix-up counters that end at 0 set nothing", 0, NormalizeMode::AfterLoad,
     [](Images i) {
         i.p[0x9421] = 27;  // first -1, second +1
         i.p[0x9422] = 38;  // first +1, second -1
     },
     [](const uint8_t* p) {
         EXPECT_EQ(p[0x9421], 67);
         EXPECT_EQ(p[0xCFC3] & 0x20, 0);
         EXPECT_EQ(p[0xCFD6], 0);
     }},
    {"no fix-ups before a save", 0, NormalizeMode::BeforeSave, [](Images i) { i.p[0x9421] = 27; },
     [](const uint8_t* p) { EXPECT_EQ(p[0x9421], 27); }},
    {"load fix-up of the decode bells", 1, NormalizeMode::AfterLoad,
     [](Images i) {
         // Decode entries are 18 bytes each from 0xBEEA; entry 3's bytes 14 and 16 are set so the
         // fix-up turns 0xFC into 0xB3.
         i.p[0xBEEA + 18 * 3 + 14] = 0x03;
         i.p[0xBEEA + 18 * 3 + 16] = 0xFC;
     },
     [](const uint8_t* p) { EXPECT_EQ(p[0xBEEA + 18 * 3 + 16], 0xB3); }},
    {"decode bells already fixed", 1, NormalizeMode::AfterLoad,
     [](Images i) {
         // With bit 7 of 0xBA2E set the same bytes give 0xBC instead of 0xB3.
         i.p[0xBA2E] = 0x80;
         i.p[0xBEEA + 18 * 3 + 14] = 0x03;
         i.p[0xBEEA + 18 * 3 + 16] = 0xFC;
     },
     [](const uint8_t* p) { EXPECT_EQ(p[0xBEEA + 18 * 3 + 16], 0xBC); }},
    {"key flags drawn from the key assignments", 0, NormalizeMode::BeforeSave,
     [](Images i) {
         // The values sit at the table's 1st, 17th and 32nd bytes, and the three flag bytes are
         // compared with fixed results.
         i.p[0x9420] = 32;
         i.p[0x9430] = 73;
         i.p[0x943F] = 48;
         i.p[0xB9ED] = 0x01;  // 73 stands for the second group
         i.p[0xB9C4] = 0xE0;
     },
     [](const uint8_t* p) {
         EXPECT_EQ(p[0xB9C0] & 0x01, 0x01);
         EXPECT_EQ(p[0xB9ED], 0x05);
         EXPECT_EQ(p[0xB9C4], 0x66);
     }},
    {"text flags: 0xBFB8 all spaces, 0xBFC0 not", 1, NormalizeMode::BeforeSave,
     [](Images i) {
         // The spaces-only field clears bit 5 of 0xB9C2, which was set, and the field with letters
         // sets bit 7 of 0xCFC3.
         std::fill(i.p + 0xBFB8, i.p + 0xBFC0, ' ');
         std::memcpy(i.p + 0xBFC0, "AB      ", 8);
         i.p[0xB9C2] = 0x20;
     },
     [](const uint8_t* p) {
         EXPECT_EQ(p[0xB9C2] & 0x20, 0);
         EXPECT_EQ(p[0xCFC3] & 0x80, 0x80);
     }},
    {"0xBA0F keeps a value that is not 0", 0, NormalizeMode::BeforeSave,
     [](Images i) {
         // A nonzero value wins over the default; the DefaultBitsCase for 0xBA0F shows a zero one
         // replaced.
         i.p[0xBA0F] = 5;
         i.d[0xBA0F] = 9;
     },
     [](const uint8_t* p) { EXPECT_EQ(p[0xBA0F], 5); }},
    {"0xCA74 set keeps the bytes that are only defaulted when it is 0", 0, NormalizeMode::BeforeSave,
     [](Images i) {
         // A nonzero 0xCA74 stops the defaults of 0xCA75 and of bits 5-4 of 0x9781: the default
         // 0xFF gives 0xCF there, while 0x9780 still takes 0xFF.
         i.p[0xCA74] = 1;
         std::fill(i.d + 0x977E, i.d + 0x9782, 0xFF);
         std::fill(i.d + 0xCA74, i.d + 0xCA80, 0xFF);
     },
     [](const uint8_t* p) {
         EXPECT_EQ(p[0x9780], 0xFF);
         EXPECT_EQ(p[0x9781], 0xCF);
         EXPECT_EQ(p[0xCA74], 1);
         EXPECT_EQ(p[0xCA75], 0);
     }},
    {"2-tone decode bounds recomputed for Lmr", 0, NormalizeMode::BeforeSave,
     [](Images i) {
         // Tone entries are four bytes apart, so entry 2 starts at +8; its bounds sit 16 bytes
         // into the tables, low then high, the first tone's at 0xBA68 and the second's at 0xBA6C:
         // 10000 gives 9800 to 10200 and 15005 gives 14705 to 15305.
         PutWord(i.p, 0x963A + 8, 10000);  // entry 2: 1000.0 Hz and 1500.5 Hz
         PutWord(i.p, 0x963A + 10, 15005);
     },
     [](const uint8_t* p) {
         EXPECT_EQ(Word(p, 0xBA68 + 16), 9800);
         EXPECT_EQ(Word(p, 0xBA68 + 18), 10200);
         EXPECT_EQ(Word(p, 0xBA6C + 16), 14705);
         EXPECT_EQ(Word(p, 0xBA6C + 18), 15305);
     }},
    {"2-tone decode bounds kept for RIva446", 3, NormalizeMode::BeforeSave,
     [](Images i) {
         // Model type 3 leaves the bound table as it was, 1234, despite a tone in entry 2.
         PutWord(i.p, 0x963A + 8, 10000);
         PutWord(i.p, 0xBA68 + 16, 1234);
     },
     [](const uint8_t* p) { EXPECT_EQ(Word(p, 0xBA68 + 16), 1234); }},
    {"a channel in use keeps its fields, its other bits come from the defaults", 1, NormalizeMode::BeforeSave,
     [](Images i) {
         // Channel 0 in use keeps its scan list number 4 and its frequency but takes extension
         // byte 13 from the defaults; free channel 1 gets the default record, except its frequency
         // bytes, which are 0.
         UseChannel(i.p, 0);
         i.p[Channels + 21] = 4;            // scan list number
         i.d[Channels + 21] = 9;
         i.d[Channels + 0] = 0x12;          // frequencies never come from the defaults
         i.d[Extensions + 13] = 0xA5;       // not a field
         i.d[Channels + 22 + 12] = 'X';     // slot 1, not in use: the default record
         i.d[Channels + 22 + 3] = 0x77;
     },
     [](const uint8_t* p) {
         EXPECT_EQ(p[Channels + 21], 4);
         EXPECT_EQ(Word(p, Channels + 2), 146'520'000 & 0xFFFF);
         EXPECT_EQ(p[Extensions + 13], 0xA5);
         EXPECT_EQ(p[Channels + 22 + 12], 'X');
         EXPECT_EQ(p[Channels + 22 + 3], 0);
     }},
    {"VeltPmr channels without MSK signalling drop the repeater flag", 2, NormalizeMode::BeforeSave,
     [](Images i) {
         // Bit 2 of extension byte 3 is set in both images, yet it is cleared because bit 3, set
         // in the next case, is absent.
         UseChannel(i.p, 0);
         i.p[Extensions + 3] = 0x04;
         i.d[Extensions + 3] = 0x04;
     },
     [](const uint8_t* p) { EXPECT_EQ(p[Extensions + 3] & 0x04, 0); }},
    {"VeltPmr channels with MSK signalling set byte 10 bit 7", 2, NormalizeMode::BeforeSave,
     [](Images i) {
         // 0x0C keeps both bits and adds bit 7 of byte 10, while byte 9 and the top two bits of
         // byte 6 come from the defaults.
         UseChannel(i.p, 0);
         i.p[Extensions + 3] = 0x0C;
         i.d[Extensions + 9] = 0x5A;
         i.d[Extensions + 6] = 0xC0;
     },
     [](const uint8_t* p) {
         EXPECT_EQ(p[Extensions + 3] & 0x0C, 0x0C);
         EXPECT_EQ(p[Extensions + 10] & 0x80, 0x80);
         EXPECT_EQ(p[Extensions + 9], 0x5A);
         EXPECT_EQ(p[Extensions + 6] & 0xC0, 0xC0);
     }},
    {"RIva446 channels in use take monitor and 5-tone bits from the defaults after the store", 3,
     NormalizeMode::BeforeSave,
     [](Images i) {
         // The default bytes 0 to 2 are 0, so every bit taken from them clears: 0xC0 keeps only
         // bit 7, and 0x08 and 0xF0 lose all their bits.
         UseChannel(i.p, 0);
         i.p[Extensions + 0] = 0xC0;  // power save, monitor bit 0
         i.p[Extensions + 1] = 0x08;  // monitor bit 1
         i.p[Extensions + 2] = 0xF0;  // selective calling mode, monitor bits 3-2
         i.d[Extensions + 6] = 0x05;
         i.d[Extensions + 7] = 0x56;
         i.d[Extensions + 9] = 0x78;
     },
     [](const uint8_t* p) {
         EXPECT_EQ(p[Extensions + 0], 0x80) << "power save is the channel's own";
         EXPECT_EQ(p[Extensions + 1], 0x00);
         EXPECT_EQ(p[Extensions + 2], 0x00);
         EXPECT_EQ(p[Extensions + 6], 0x05);
         EXPECT_EQ(p[Extensions + 7], 0x56);
         EXPECT_EQ(p[Extensions + 9], 0x78);
     }},
    {"Lmr channels: call and PTT bits follow the receive codes", 0, NormalizeMode::BeforeSave,
     [](Images i) {
         // Channel 0 has a receive code mask and gains bits 3-2 of its byte 2; channel 1 had them
         // set but no mask, so they are cleared.
         UseChannel(i.p, 0);
         UseChannel(i.p, 1);
         i.p[Extensions + 10] = 0x40;  // channel 0: receive code mask not 0
         i.p[Extensions + 14 + 2] = 0x0C;
     },
     [](const uint8_t* p) {
         EXPECT_EQ(p[Extensions + 2] & 0x0C, 0x0C);
         EXPECT_EQ(p[Extensions + 14 + 2] & 0x0C, 0x00);
     }},
};

// The image to normalize and its defaults, both sized to a full image.
class Normalize : public ::testing::Test {
protected:
    Normalize()
    {
        image.Resize(cmcEeprom::ImageSize);
        defaults.Resize(cmcEeprom::ImageSize);
    }

    cmcEeprom image;
    cmcEeprom defaults;
};

} // namespace

TEST_F(Normalize, EachStep)
{
    for (const auto& c : StepCases) {
        SCOPED_TRACE(c.label);
        // Both images start at 0 for every case, so only the setup's bytes and what the
        // normalization derives can differ between runs.
        image.Fill(0);
        defaults.Fill(0);
        c.setup({image.Data(), defaults.Data()});
        EXPECT_EQ(NormalizeImage(image, defaults, c.modelType, c.mode), NormalizeResult::Done);
        c.check(image.Data());
    }
}

namespace {

// The image all 0x00, the defaults all 0xFF: the bits the program does not edit come from the
// defaults, the rest is recomputed or kept. One value per model type.
struct DefaultBitsCase {
    const char* label;
    int offset;
    // One expected byte per model type 0 to 3, indexed by the type.
    uint8_t value[4];
};

// With the image all 0 and the defaults all 0xFF, a 1 bit came from the defaults or was set by a
// step: 0x0298 reads 0xE8, so bits 7, 6, 5 and 3 are default bits and the rest stay the image's 0.
const DefaultBitsCase DefaultBitsCases[] = {
    {"model code", 0x0100, {0xFF, 0xFF, 0xFF, 0xFF}},
    {"header byte 0x0103", 0x0103, {0xFF, 0xFF, 0xFF, 0xFF}},
    {"header byte 0x0104 is the image's", 0x0104, {0, 0, 0, 0}},
    {"header bytes 0x0108-0x010A", 0x010A, {0xFF, 0xFF, 0xFF, 0xFF}},
    {"header byte 0x010B is the image's", 0x010B, {0, 0, 0, 0}},
    {"signature bytes up to 0x020B", 0x020B, {0xFF, 0xFF, 0xFF, 0xFF}},
    {"0x0290", 0x0290, {0xFF, 0xFF, 0xFF, 0xFF}},
    {"first channel from the defaults", 0x0291, {0xFF, 0xFF, 0xFF, 0xFF}},
    {"0x0292", 0x0292, {0xFF, 0xFF, 0xFF, 0xFF}},
    {"first DTMF from the defaults", 0x0294, {0xFF, 0xFF, 0xFF, 0xFF}},
    {"priority channels for RIva446", 0x0295, {0, 0, 0, 0xFF}},
    {"0x0298 bits 7, 6, 5, 3", 0x0298, {0xE8, 0xE8, 0xE8, 0xE8}},
    {"0x0299", 0x0299, {0xFF, 0xFF, 0xFF, 0xFF}},
    {"0x02B8", 0x02B8, {0xFF, 0xFF, 0xFF, 0xFF}},
    {"0x9780", 0x9780, {0xFF, 0xFF, 0xFF, 0xFF}},
    {"0x9781 whole while 0xCA74 is 0", 0x9781, {0xFF, 0xFF, 0xFF, 0xFF}},
    {"0xCA7F while 0xCA74 is 0", 0xCA7F, {0xFF, 0xFF, 0xFF, 0xFF}},
    {"0xB9A3 bit 2", 0xB9A3, {0x04, 0x04, 0x04, 0x04}},
    {"0xB9BF bit 5, bits 1-0 for Lmr and RIva446", 0xB9BF, {0x23, 0x20, 0x20, 0x23}},
    {"model flags 0xB9FE", 0xB9FE, {0xFF, 0xFF, 0xFF, 0xFF}},
    {"0xB9C0 bit 2, bit 1 for Lmr and RIva446", 0xB9C0, {0x06, 0x04, 0x04, 0x06}},
    {"0xB9C1 bit 0, bit 6 for Lmr and RIva446", 0xB9C1, {0x41, 0x01, 0x01, 0x41}},
    {"0xB9C2 bits 7-6 except VeltPmr, bit 5 from 0xBFB8", 0xB9C2, {0xE0, 0xE0, 0x20, 0xE0}},
    {"0xB9C3 bit 7 for Lmr and RIva446", 0xB9C3, {0x80, 0, 0, 0x80}},
    {"0xB9CE for Lmr and RIva446", 0xB9CE, {0xFF, 0, 0, 0xFF}},
    {"0xB9D2 for Pmr and VeltPmr", 0xB9D2, {0, 0xFF, 0xFF, 0}},
    {"0xBA0F while 0", 0xBA0F, {0xFF, 0xFF, 0xFF, 0xFF}},
    {"0xBA10 bit 4 for Lmr and RIva446", 0xBA10, {0x10, 0, 0, 0x10}},
    {"kept pair flags: bit 3", 0xBA0A, {0x08, 0x08, 0x08, 0x08}},
    {"0xBA2E bit 7", 0xBA2E, {0x80, 0x80, 0x80, 0x80}},
    {"0xCFC3 bit 7 from 0xBFC0", 0xCFC3, {0x80, 0x80, 0x80, 0x80}},
    {"0xBFB0 is 1", 0xBFB0, {1, 1, 1, 1}},
    {"0xBFB1", 0xBFB1, {0xFF, 0xFF, 0xFF, 0xFF}},
    {"tone pair: the tone bits are the record's", 0xBB30, {0x3F, 0x3F, 0x3F, 0x3F}},
    {"scan list byte 8: bits 7 and 4 are the record's", 0xBBD0 + 8, {0x6F, 0x6F, 0x6F, 0x6F}},
    {"scan list name stays", 0xBBD0, {0, 0, 0, 0}},
    {"DTMF memory: every byte is a field", 0xBD02 + 10, {0, 0, 0, 0}},
    {"free channel: name from the defaults", Channels + 12, {0xFF, 0xFF, 0xFF, 0xFF}},
    {"free channel: no frequency", Channels + 3, {0, 0, 0, 0}},
    {"free channel: extension byte 2", Extensions + 2, {0xF3, 0xFF, 0xFF, 0xF3}},
    {"free channel: extension byte 3", Extensions + 3, {0xF7, 0xF7, 0xFF, 0xF7}},
    {"decode entry byte 1: a field of receive codes only", 0xBEEA + 1, {0xFF, 0, 0, 0xFF}},
    {"decode entry byte 12: a field of receive codes only", 0xBEEA + 12, {0xFF, 0, 0, 0xFF}},
    {"decode entry byte 14", 0xBEEA + 14, {0xCB, 0x0B, 0x0B, 0x0B}},
    {"decode entry byte 15", 0xBEEA + 15, {0x44, 0x04, 0x04, 0x04}},
    {"decode entry byte 16", 0xBEEA + 16, {0xC0, 0x40, 0x40, 0x40}},
    {"transmit code byte 9", 0xBDAA + 9, {0x10, 0x2F, 0x2F, 0x10}},
    {"MSK group byte 12 for VeltPmr", 0xBFD2 + 12, {0, 0, 0xF8, 0}},
    {"MSK call byte 9 for VeltPmr", 0xC060 + 9, {0, 0, 0xC0, 0}},
    {"MSK status byte 8 for VeltPmr", 0xC2E8 + 8, {0, 0, 0x40, 0}},
};

} // namespace

TEST_F(Normalize, BitsTakenFromTheDefaults)
{
    for (int m = 0; m < 4; ++m) {
        SCOPED_TRACE(testing::Message() << "model type " << m);
        image.Fill(0x00);
        defaults.Fill(0xFF);
        // The result is not checked here; the table reads the bytes directly.
        NormalizeImage(image, defaults, m, NormalizeMode::BeforeSave);
        for (const auto& c : DefaultBitsCases) {
            SCOPED_TRACE(c.label);
            EXPECT_EQ(image.Data()[c.offset], c.value[m]);
        }
    }
}

TEST_F(Normalize, OnlySavesAndClonesArePacked)
{
    for (const NormalizeMode mode : {NormalizeMode::AfterLoad, NormalizeMode::BeforeSave, NormalizeMode::BeforeSend}) {
        SCOPED_TRACE(static_cast<int>(mode));
        image.Fill(0);
        defaults.Fill(0);
        image.Data()[0x3000] = 0x99;
        // 0xBFB0 starts at 5, so the pool's copy can be told apart from the 1 that normalization
        // writes.
        image.Data()[0xBFB0] = 5;
        NormalizeImage(image, defaults, 0, mode);
        const uint8_t* p = image.Data();
        EXPECT_EQ(p[0xBFB0], 1);
        if (mode == NormalizeMode::AfterLoad) {
            EXPECT_EQ(p[0x3000], 0x99);
            continue;
        }
        // The pool's copy of block 18 keeps the value from before.
        ASSERT_EQ(p[0x0221], 0x01);
        // The directory sits at the address held in word 0x0226 and has word 0x0224 entries of 10
        // bytes; an entry's first word is a block number and its word at +6 the address of that
        // block's copy.
        const int directory = Word(p, 0x0226);
        for (int k = 0; k < Word(p, 0x0224); ++k) {
            if (Word(p, directory + 10 * k) == 18) {
                EXPECT_EQ(p[Word(p, directory + 10 * k + 6)], 5);
            }
        }
    }
}

TEST_F(Normalize, LoadUnpacksBeforeTheFixUps)
{
    image.Data()[0x9421] = 27;
    // Packing here puts 27 into the pool; Pack must return false for the test to go on.
    ASSERT_FALSE(Pack(image, 0));
    image.Data()[0x9421] = 0;  // the working table no longer matches the pool
    NormalizeImage(image, defaults, 0, NormalizeMode::AfterLoad);
    // 67 shows that AfterLoad unpacked the pool's 27 over the 0 before the key fix-up ran.
    EXPECT_EQ(image.Data()[0x9421], 67);
    EXPECT_EQ(image.Data()[0xCFC3] & 0x20, 0) << "27 alone leaves the first counter below 0";
    EXPECT_EQ(image.Data()[0xCFD6], 1);
}

TEST_F(Normalize, OverflowIsReported)
{
    // RIva446 stores the channels in the banks twice: 240 of them do not fit.
    PutWord(image.Data(), BankSizes, 240);
    // With 240 channels in bank 0, model type 3 overflows the pool and reports it; 16 fit.
    EXPECT_EQ(NormalizeImage(image, defaults, 3, NormalizeMode::BeforeSend), NormalizeResult::PoolOverflow);
    PutWord(image.Data(), BankSizes, 16);
    EXPECT_EQ(NormalizeImage(image, defaults, 3, NormalizeMode::BeforeSend), NormalizeResult::Done);
}

namespace {

// FNV-1a over the whole image: one number per normalized image.
uint64_t Digest(const cmcEeprom& image)
{
    // The 64-bit FNV offset basis; each byte is XORed in and the hash multiplied by the FNV prime,
    // wrapping modulo 2^64.
    uint64_t hash = 0xCBF2'9CE4'8422'2325u;
    for (int i = 0; i < image.Size(); ++i)
        hash = (hash ^ image.Data()[i]) * 0x0000'0100'0000'01B3u;
    return hash;
}

// Images to normalize, over the model's unpacked factory settings as defaults.
enum class Source {
    Factory,    // the factory settings themselves: free channels, a few in use
    Patterned,  // every byte a different step of one pattern: most channels in use, 3 banks
    Random,     // bytes of a fixed random sequence
};

void Fill(cmcEeprom& image, Source source, int modelType)
{
    // Every source starts from the model's initial image, and Factory keeps it as it is.
    BuildInitialImage(image, modelType);
    uint8_t* p = image.Data();
    if (source == Source::Patterned) {
        // For example byte 0x100 gets 256 * 7 + 1 = 1793, which truncates to 0x01.
        for (int i = 0; i < image.Size(); ++i)
            p[i] = static_cast<uint8_t>(i * 7 + (i >> 8));
        // All eight size words are cleared before three are set to 100, 40 and 100, so the pattern
        // leaves no other bank sizes.
        std::memset(p + BankSizes, 0, 16);
        PutWord(p, BankSizes, 100);
        PutWord(p, BankSizes + 2, 40);
        PutWord(p, BankSizes + 4, 100);
    } else if (source == Source::Random) {
        // A fixed seed makes the sequence, and so the digest, the same on every run; only the low
        // byte of each draw is kept.
        std::mt19937 rng(4711);
        for (int i = 0; i < image.Size(); ++i)
            p[i] = static_cast<uint8_t>(rng());
    }
}

// What the normalization gave when each channel still went through its whole record,
// membership and marks included: the faster steps must leave every byte as it was.
struct StableCase {
    int modelType;
    Source source;
    NormalizeMode mode;
    uint64_t digest;
};

// For each model type the Factory digest is the same after a load and before a save.
const StableCase StableCases[] = {
    {0, Source::Factory, NormalizeMode::AfterLoad, 0x9B18999672875742u},
    {0, Source::Factory, NormalizeMode::BeforeSave, 0x9B18999672875742u},
    {0, Source::Patterned, NormalizeMode::AfterLoad, 0x9AB74B0FEF11A3E5u},
    {0, Source::Patterned, NormalizeMode::BeforeSave, 0xF63C46866B3FD0E4u},
    {0, Source::Random, NormalizeMode::AfterLoad, 0x7FEC146AE132B36Du},
    {0, Source::Random, NormalizeMode::BeforeSave, 0xAB7C7C79C34D00ECu},
    {1, Source::Factory, NormalizeMode::AfterLoad, 0xD19ABE94168153B2u},
    {1, Source::Factory, NormalizeMode::BeforeSave, 0xD19ABE94168153B2u},
    {1, Source::Patterned, NormalizeMode::AfterLoad, 0xD878DF33BB29B864u},
    {1, Source::Patterned, NormalizeMode::BeforeSave, 0xC5F1A9ADA5551440u},
    {1, Source::Random, NormalizeMode::AfterLoad, 0x4D6E45C0C8C48FEDu},
    {1, Source::Random, NormalizeMode::BeforeSave, 0x8696EED881EB5000u},
    {2, Source::Factory, NormalizeMode::AfterLoad, 0x4593A0C257F76B95u},
    {2, Source::Factory, NormalizeMode::BeforeSave, 0x4593A0C257F76B95u},
    {2, Source::Patterned, NormalizeMode::AfterLoad, 0x1CFB8CD0CAE68032u},
    {2, Source::Patterned, NormalizeMode::BeforeSave, 0x4F12854DD000CAE1u},
    {2, Source::Random, NormalizeMode::AfterLoad, 0x944F4BCB6092C9CDu},
    {2, Source::Random, NormalizeMode::BeforeSave, 0x56428148FD02DA1Au},
    {3, Source::Factory, NormalizeMode::AfterLoad, 0xA7316D036BFC3419u},
    {3, Source::Factory, NormalizeMode::BeforeSave, 0xA7316D036BFC3419u},
    {3, Source::Patterned, NormalizeMode::AfterLoad, 0xF311A90D01915A1Bu},
    {3, Source::Patterned, NormalizeMode::BeforeSave, 0x06552BECD7BE37D5u},
    {3, Source::Random, NormalizeMode::AfterLoad, 0x4DB232C21489C9FDu},
    {3, Source::Random, NormalizeMode::BeforeSave, 0xE4E779E316F8420Au},
};

} // namespace

TEST_F(Normalize, ResultsStayByteForByte)
{
    for (const auto& c : StableCases) {
        SCOPED_TRACE(testing::Message() << "model type " << c.modelType << ", source "
                                        << static_cast<int>(c.source) << ", mode "
                                        << static_cast<int>(c.mode));
        // Defaults are rebuilt each case because the model type changes, and unpacked before use.
        BuildInitialImage(defaults, c.modelType);
        UnpackDefaults(defaults);
        Fill(image, c.source, c.modelType);
        NormalizeImage(image, defaults, c.modelType, c.mode);
        // Any changed byte is very likely to change the digest, so a step that moves even one bit
        // fails here.
        EXPECT_EQ(Digest(image), c.digest);
    }
}
