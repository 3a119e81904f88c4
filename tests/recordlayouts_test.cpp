// The record kinds other than channels, each against its place in the memory map: a store
// writes the expected bits at the entry's offsets and touches nothing else of the image, and a
// load reads the field back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "model/cmcEeprom.h"
#include "model/datCh.h"

namespace {

// One expected byte change: after a store, the bits under mask at offset must equal bits, and the
// bits outside mask must keep the background.
struct Bits {
    int offset;
    uint8_t mask;
    uint8_t bits;
};

// One record kind at one entry. set edits the loaded record, holds checks it after the store, and
// expect lists every byte the store may change; an empty expect means the image must stay exactly
// as filled.
struct LayoutCase {
    const char* label;
    uint32_t kind;
    int index;
    std::function<void(datCh&)> set;
    std::function<bool(const datCh&)> holds;
    std::vector<Bits> expect;
};

// Eight bytes of text at offset.
std::vector<Bits> TextAt(int offset, const char* text, int length = 8)
{
    // Reads length characters of text, so text must be at least that long. Each byte is expected
    // in full under mask 0xFF.
    std::vector<Bits> bits;
    for (int i = 0; i < length; ++i)
        bits.push_back({offset + i, 0xFF, static_cast<uint8_t>(text[i])});
    return bits;
}

std::vector<Bits> Join(std::vector<Bits> a, const std::vector<Bits>& b)
{
    // Takes a by value, so the result can be built from temporaries and nested calls without
    // touching either argument.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

template <std::size_t N>
void SetText(uint8_t (&field)[N], const char* text)
{
    // Copies exactly N characters and writes no terminator, so text must be at least as long as
    // the field.
    std::copy_n(text, N, field);
}

template <std::size_t N>
bool HasText(const uint8_t (&field)[N], const char* text)
{
    // Compares the N field bytes with the first N characters of text; anything text holds after
    // them is ignored.
    return std::equal(field, field + N, reinterpret_cast<const uint8_t*>(text));
}

const LayoutCase LayoutCases[] = {
    {"user character 3 at 0xBA56", RecordKind::UserChar, 3,
     [](datCh& r) { r.userChar.pattern = 0x1234; },
     [](const datCh& r) { return r.userChar.pattern == 0x1234; },
     {{0xBA56, 0xFF, 0x12}, {0xBA57, 0xFF, 0x34}}},
    {"DTMF memory 2 at 0xBD2C: name, digits 0 and 3, count", RecordKind::Dtmf, 2,
     [](datCh& r) {
         SetText(r.name, "HOME    ");
         // Zeroes every digit first, so the twelve digit bytes from 0xBD34 to 0xBD3F all have
         // known expected values.
         std::fill(std::begin(r.dtmf.digits), std::end(r.dtmf.digits), 0);
         // Two digits share a byte, the lower-numbered one in the high nibble. Digit 0 = 0xC gives
         // 0xC0 at 0xBD34, and digit 3 = 9 gives 0x09 at 0xBD35.
         r.dtmf.digits[0] = 0xC;
         r.dtmf.digits[3] = 0x9;
         // The count lands at 0xBD40, offset 20 from the entry's start at 0xBD2C.
         r.dtmf.digitCount = 24;
     },
     [](const datCh& r) {
         return HasText(r.name, "HOME    ") && r.dtmf.digits[0] == 0xC && r.dtmf.digits[3] == 9 &&
                r.dtmf.digitCount == 24;
     },
     Join(TextAt(0xBD2C, "HOME    "),
          {{0xBD34, 0xFF, 0xC0}, {0xBD35, 0xFF, 0x09}, {0xBD36, 0xFF, 0}, {0xBD37, 0xFF, 0},
           {0xBD38, 0xFF, 0}, {0xBD39, 0xFF, 0}, {0xBD3A, 0xFF, 0}, {0xBD3B, 0xFF, 0},
           {0xBD3C, 0xFF, 0}, {0xBD3D, 0xFF, 0}, {0xBD3E, 0xFF, 0}, {0xBD3F, 0xFF, 0},
           {0xBD40, 0xFF, 24}})},
    {"scan list 17 at 0xBCF0: type, display, channels", RecordKind::ScanList, 16,
     [](datCh& r) {
         // These fields land in bytes expected under partial masks, so the check also proves that
         // the remaining bits of those bytes keep the background.
         r.scanList.scanType = 5;
         r.scanList.displayText = 5;
         r.scanList.priority1Mode = 0xA;
         r.scanList.cancelSelect = 3;
         r.scanList.priority2Channel = 200;
     },
     [](const datCh& r) {
         return r.scanList.scanType == 5 && r.scanList.displayText == 5 &&
                r.scanList.priority1Mode == 0xA && r.scanList.cancelSelect == 3 &&
                r.scanList.priority2Channel == 200;
     },
     {{0xBCF9, 0xE0, 0xA0}, {0xBCFA, 0x0F, 0x05}, {0xBCFC, 0x0F, 0x03}, {0xBCFD, 0xF0, 0xA0},
      {0xBD01, 0xFF, 200}}},
    {"scan list 1 flags", RecordKind::ScanList, 0,
     [](datCh& r) {
         r.scanList.flagA = r.scanList.powerSave = r.scanList.talkback = true;
         r.scanList.transmitAction = r.scanList.cancelBit = r.scanList.cancelBit2 = true;
         r.scanList.txChannelMode = 5;
     },
     [](const datCh& r) {
         return r.scanList.flagA && r.scanList.powerSave && r.scanList.talkback &&
                r.scanList.transmitAction && r.scanList.cancelBit && r.scanList.cancelBit2 &&
                r.scanList.txChannelMode == 5;
     },
     {{0xBBD8, 0x90, 0x90}, {0xBBDA, 0x70, 0x70}, {0xBBDB, 0x80, 0x80}, {0xBBDC, 0xF0, 0x50}}},
    {"tone pair 9 at 0xBB54, selection bit in 0xBA19", RecordKind::TonePair, 9,
     [](datCh& r) {
         r.rxTone = {datTone::On, 7, 0};
         r.txTone = {datTone::On | datTone::Dtcs | datTone::Inverted, 0, 0x1A5};
         r.tonePair.selected = true;
     },
     [](const datCh& r) {
         return r.rxTone.ctcss == 7 && r.txTone.dtcs == 0x1A5 && r.tonePair.selected;
     },
     {{0xBB54, 0xC0, 0x00}, {0xBB55, 0xFF, 7}, {0xBB56, 0xE1, 0x61}, {0xBB57, 0xFF, 0xA5},
      {0xBA19, 0x40, 0x40}}},
    {"receive code 3 at 0xBF20: digit, name, beep 107, stun 11", RecordKind::RxCode, 3,
     [](datCh& r) {
         r.decode.code[1] = 7;
         SetText(r.name, "FIRE    ");
         r.decode.beep = 107;
         r.decode.stun = 11;
         r.decode.longTone = 0x41;
     },
     [](const datCh& r) {
         return r.decode.code[1] == 7 && HasText(r.name, "FIRE    ") && r.decode.beep == 107 &&
                r.decode.stun == 11 && r.decode.longTone == 0x41;
     },
     Join(TextAt(0xBF24, "FIRE    "), {{0xBF20, 0x0F, 0x07}, {0xBF2C, 0xFF, 0x41},
                                       {0xBF2E, 0x04, 0x04}, {0xBF2F, 0x18, 0x18},
                                       {0xBF30, 0x3F, 0x17}})},
    {"receive code actions", RecordKind::RxCode, 1,
     [](datCh& r) {
         r.decode.audioMode = 2;
         r.decode.scanAction = 1;
         r.decode.specialFunction = r.decode.externalOutput = r.decode.emergencyCancel = true;
         r.decode.bell = 3;
         r.decode.beep = 4;
     },
     [](const datCh& r) {
         return r.decode.audioMode == 2 && r.decode.scanAction == 1 && r.decode.specialFunction &&
                r.decode.externalOutput && r.decode.emergencyCancel && r.decode.bell == 3 &&
                r.decode.beep == 4;
     },
     {{0xBF0A, 0xFC, 0x98}, {0xBF0B, 0x83, 0x83}, {0xBF0C, 0x8F, 0x84}}},
    {"transmit code 32: digits at 0x96BA, record at 0xBEE0", RecordKind::TxCode, 31,
     [](datCh& r) {
         r.txCode.code[7] = 0xE;
         r.txCode.openPositions = 0x41;  // positions 1 and 7
         r.txCode.selectable = false;
         r.txCode.abcAudio = true;
     },
     [](const datCh& r) {
         return r.txCode.code[7] == 0xE && r.txCode.openPositions == 0x41 && !r.txCode.selectable &&
                r.txCode.abcAudio;
     },
     {{0x96BD, 0x0F, 0x0E}, {0xBEE8, 0xFE, 0x82}, {0xBEE9, 0x50, 0x50}}},
    {"user tone 15 at 0xBA8C, bounds at 0xBAC6", RecordKind::UserTone, 14,
     [](datCh& r) { r.userTone = {0x0102, 0x0304, 0x0506}; },
     [](const datCh& r) {
         // Each 16-bit value is stored high byte first: tone 0x0102 becomes 1 at 0xBA8C and 2 at
         // 0xBA8D. The two bounds sit together in a separate table from 0xBAC6.
         return r.userTone.tone == 0x0102 && r.userTone.lowBound == 0x0304 &&
                r.userTone.highBound == 0x0506;
     },
     {{0xBA8C, 0xFF, 1}, {0xBA8D, 0xFF, 2}, {0xBAC6, 0xFF, 3}, {0xBAC7, 0xFF, 4},
      {0xBAC8, 0xFF, 5}, {0xBAC9, 0xFF, 6}}},
    {"2-tone code 10: entry at 0xBF9E and its tone words", RecordKind::TwoTone, 10,
     [](datCh& r) {
         // This entry is split over its record at 0xBF9E and tone words in three other tables, at
         // 0x9662, 0xBAB8 to 0xBABF and 0xBAE6; all of them must change and nothing else.
         r.decode.groupCall = 0x5A;
         r.decode.answerBack = false;
         r.twoTone.frequency1 = 0x1111;
         r.twoTone.frequency2 = 0x2222;
         r.twoTone.low1 = 0x3333;
         r.twoTone.high2 = 0x4444;
         r.twoTone.tolerance1 = 0x55;
         r.twoTone.tolerance2 = 0x66;
     },
     [](const datCh& r) {
         return r.decode.groupCall == 0x5A && !r.decode.answerBack && r.twoTone.frequency1 == 0x1111 &&
                r.twoTone.frequency2 == 0x2222 && r.twoTone.low1 == 0x3333 &&
                r.twoTone.high2 == 0x4444 && r.twoTone.tolerance1 == 0x55 && r.twoTone.tolerance2 == 0x66;
     },
     {{0xBF9E, 0xFF, 0x5A}, {0xBFAB, 0xFF, 0x00}, {0x9662, 0xFF, 0x11}, {0x9663, 0xFF, 0x11},
      {0x9664, 0xFF, 0x22}, {0x9665, 0xFF, 0x22}, {0xBAB8, 0xFF, 0x33}, {0xBAB9, 0xFF, 0x33},
      {0xBABE, 0xFF, 0x44}, {0xBABF, 0xFF, 0x44}, {0xBAE6, 0xFF, 0x55}, {0xBAE7, 0xFF, 0x66}}},
    {"2-tone entry 0 has no tone data", RecordKind::TwoTone, 0,
     [](datCh& r) { r.twoTone.frequency1 = 0x1234; },
     [](const datCh& r) { return r.twoTone.frequency1 == 0; }, {}},
    {"bank 8 name at 0xBB28", RecordKind::Bank, 7, [](datCh& r) { SetText(r.name, "MARINE  "); },
     [](const datCh& r) { return HasText(r.name, "MARINE  "); }, TextAt(0xBB28, "MARINE  ")},
    {"MSK identity group 8 at 0xC042", RecordKind::MskGroup, 7,
     [](datCh& r) {
         r.mskGroup.address = 0x0ABC;
         SetText(r.name, "GROUP 8 ");
         r.mskGroup.alert = 105;
         r.mskGroup.bell = 3;
         r.mskGroup.specialFunction = true;
     },
     [](const datCh& r) {
         return r.mskGroup.address == 0x0ABC && HasText(r.name, "GROUP 8 ") &&
                r.mskGroup.alert == 105 && r.mskGroup.bell == 3 && r.mskGroup.specialFunction;
     },
     Join(TextAt(0xC044, "GROUP 8 "), {{0xC042, 0xFF, 0x0A}, {0xC043, 0xFF, 0xBC},
                                       {0xC04E, 0x0C, 0x0C}, {0xC04F, 0x03, 0x03},
                                       {0xC050, 0x0F, 0x05}})},
    {"MSK call 2: BCD number at 0x96C2, record at 0xC06A", RecordKind::MskCall, 1,
     [](datCh& r) {
         // 1234 is kept as four BCD digits, two to a byte: 0x12 at 0x96C2 and 0x34 at 0x96C3.
         r.mskCall.number = 1234;
         r.mskCall.openPositions = 0x9;  // positions 1 and 4
         r.mskCall.update = true;
         r.mskCall.selectable = true;
     },
     [](const datCh& r) {
         return r.mskCall.number == 1234 && r.mskCall.openPositions == 9 && r.mskCall.update &&
                r.mskCall.selectable;
     },
     {{0x96C2, 0xFF, 0x12}, {0x96C3, 0xFF, 0x34}, {0xC072, 0xF1, 0x91}, {0xC073, 0x10, 0x00}}},
    {"MSK status 24: receive text at 0xC3FC, transmit text at 0xC2DC", RecordKind::MskStatus, 23,
     [](datCh& r) {
         // The two texts live in separate tables, receive at 0xC3FC and transmit at 0xC2DC. Each
         // is followed by its own flag byte at +8, 0xC404 and 0xC2E4.
         SetText(r.mskStatus.rxText, "RX TEXT ");
         SetText(r.mskStatus.txText, "TX TEXT ");
         r.mskStatus.beep = 9;
         r.mskStatus.horn = r.mskStatus.autoReply = r.mskStatus.priority = true;
         r.mskStatus.selection = false;
     },
     [](const datCh& r) {
         return HasText(r.mskStatus.rxText, "RX TEXT ") && HasText(r.mskStatus.txText, "TX TEXT ") &&
                r.mskStatus.beep == 9 && r.mskStatus.horn && r.mskStatus.autoReply &&
                r.mskStatus.priority && !r.mskStatus.selection;
     },
     Join(Join(TextAt(0xC3FC, "RX TEXT "), TextAt(0xC2DC, "TX TEXT ")),
          {{0xC404, 0xCF, 0xC9}, {0xC2E4, 0x03, 0x01}})},
    {"MSK short text 8 at 0x9776, selection in 0xC416", RecordKind::MskShortText, 7,
     [](datCh& r) {
         SetText(r.name, "ON SITE ");
         r.shortText.selection = true;
     },
     [](const datCh& r) { return HasText(r.name, "ON SITE ") && r.shortText.selection; },
     Join(TextAt(0x9776, "ON SITE "), {{0xC416, 0x02, 0x02}})},
    {"digital status 32: receive at 0xC904, transmit at 0xC684", RecordKind::DigitalStatus, 31,
     [](datCh& r) {
         // The texts are sixteen characters, so TextAt is given length 16 below. Their flag bytes
         // follow at +16, at 0xC914 and 0xC694.
         SetText(r.digitalStatus.rxText, "RECEIVED MESSAGE");
         SetText(r.digitalStatus.txText, "SENT MESSAGE ...");
         r.digitalStatus.beep = 0xB;
         r.digitalStatus.selection = true;
     },
     [](const datCh& r) {
         return HasText(r.digitalStatus.rxText, "RECEIVED MESSAGE") &&
                HasText(r.digitalStatus.txText, "SENT MESSAGE ...") && r.digitalStatus.beep == 0xB &&
                r.digitalStatus.selection;
     },
     Join(Join(TextAt(0xC904, "RECEIVED MESSAGE", 16), TextAt(0xC684, "SENT MESSAGE ...", 16)),
          {{0xC914, 0x0F, 0x0B}, {0xC694, 0x02, 0x02}})},
    {"MDC alias 100 at 0xCFB5", RecordKind::MdcAlias, 99,
     [](datCh& r) {
         SetText(r.name, "UNIT 100");
         r.alias.id = 0xBEEF;
         r.alias.beepType = 6;
     },
     [](const datCh& r) {
         return HasText(r.name, "UNIT 100") && r.alias.id == 0xBEEF && r.alias.beepType == 6;
     },
     Join(TextAt(0xCFB5, "UNIT 100"), {{0xCFBD, 0xFF, 0xBE}, {0xCFBE, 0xFF, 0xEF},
                                       {0xCFBF, 0x0F, 0x06}})},
    // Entries that do not exist: the store changes neither the image nor the record.
    {"DTMF memory 9 does not exist", RecordKind::Dtmf, 8, [](datCh& r) { r.dtmf.digitCount = 3; },
     [](const datCh& r) { return r.dtmf.digitCount == 3; }, {}},
    {"kind 13 has no record data", RecordKind::TwoToneTxCommon, 0, [](datCh& r) { r.name[0] = 'X'; },
     [](const datCh& r) { return r.name[0] == 'X'; }, {}},
    {"unknown kind", 99, 0, [](datCh& r) { r.name[0] = 'X'; },
     [](const datCh& r) { return r.name[0] == 'X'; }, {}},
};

} // namespace

TEST(RecordLayouts, EachKindStoresAtItsOffsets)
{
    // One image serves every case. Each pass refills it, so no case sees another's writes.
    cmcEeprom image;
    image.Resize(cmcEeprom::ImageSize);
    for (const auto& c : LayoutCases) {
        SCOPED_TRACE(c.label);
        // 0xFF would make every BCD digit invalid and every code end at once: 0x00 and a
        // pattern with both values of every bit are enough to see stray writes.
        for (const uint8_t background : {uint8_t{0x00}, uint8_t{0xA5}, uint8_t{0x5A}}) {
            SCOPED_TRACE(testing::Message() << "background " << int(background));
            image.Fill(background);
            // The snapshot is taken before the load, so anything the load itself writes would also
            // show up as a stray change.
            const std::vector<uint8_t> before(image.Data(), image.Data() + image.Size());
            // The record reads and writes the image through this pointer. LoadRecord picks the
            // kind and entry, and StoreRecord writes back to that same place.
            datCh record(image.Data());
            record.LoadRecord(c.kind, c.index);
            // Every case here, including the entries that do not exist and the unknown kind, must
            // load as in use.
            EXPECT_TRUE(record.inUse);
            c.set(record);
            record.StoreRecord();
            // Checked after the store. The entries without data keep what set wrote, while 2-tone
            // entry 0 reads 0 where frequency1 was set.
            EXPECT_TRUE(c.holds(record));

            // Per-byte mask and bits, zero where no change is expected. An offset listed twice
            // keeps the last pair.
            std::vector<uint8_t> mask(before.size(), 0);
            std::vector<uint8_t> bits(before.size(), 0);
            for (const auto& e : c.expect) {
                mask[e.offset] = e.mask;
                bits[e.offset] = e.bits;
            }
            for (int at = 0; at < image.Size(); ++at) {
                // Each byte must equal the background outside the mask and the expected bits
                // inside it. With background 0x5A, mask 0xE0 and bits 0xA0 at 0xBCF9, this gives
                // (0x5A & 0x1F) | 0xA0 = 0xBA.
                const uint8_t want = static_cast<uint8_t>((before[at] & ~mask[at]) | bits[at]);
                // Every byte of the image is compared, so a write anywhere outside the listed bits
                // fails and reports its offset.
                if (image.Data()[at] != want)
                    ADD_FAILURE() << std::hex << "byte 0x" << at << " is 0x" << int(image.Data()[at])
                                  << ", expected 0x" << int(want);
            }
        }
    }
}

TEST(RecordLayouts, DecodedValuesOfEdgeEncodings)
{
    cmcEeprom image;
    image.Resize(cmcEeprom::ImageSize);
    // Bytes are written straight into the image, bypassing StoreRecord, to give the loader edge
    // encodings.
    uint8_t* p = image.Data();
    datCh record(p);

    p[0x96BE] = 0x1A;  // MSK call 1: a digit above 9
    record.LoadRecord(RecordKind::MskCall, 0);
    // One nibble outside 0 to 9 makes the whole number read as NoNumber instead of a partial
    // value.
    EXPECT_EQ(record.mskCall.number, datMskCall::NoNumber);

    // The count byte sits at offset 20 of the entry, as 0xBD40 does for the entry at 0xBD2C in the
    // layout cases.
    p[0xBD02 + 20] = 200;  // DTMF memory 1 claims more digits than it has
    record.LoadRecord(RecordKind::Dtmf, 0);
    // The load clamps the claimed count of 200 to MaxDigits.
    EXPECT_EQ(record.dtmf.digitCount, datDtmf::MaxDigits);

    // The 2-tone table at 0xBDA0 has 10-byte entries. A byte inside one entry marks only that code
    // invalid, and the next code still reads valid.
    p[0xBDA0 + 10 * 4 + 8] = 0x3F;  // 2-tone code 4 invalid, 5 valid
    record.LoadRecord(RecordKind::TwoTone, 4);
    EXPECT_FALSE(record.twoTone.valid);
    record.LoadRecord(RecordKind::TwoTone, 5);
    EXPECT_TRUE(record.twoTone.valid);

    p[0xBEEA + 18 * 2 + 13] = 0x7E;  // answer back kept as it was while it stays on
    record.LoadRecord(RecordKind::TwoTone, 2);
    EXPECT_TRUE(record.decode.answerBack);
    // Storing the loaded record writes this byte back unchanged, so the other bits planted in it
    // survive the store.
    record.StoreRecord();
    EXPECT_EQ(p[0xBEEA + 18 * 2 + 13], 0x7E);
}

TEST(RecordKinds, ChannelKindFollowsTheModel)
{
    // Models 0 to 3 each have their own channel kind, and models 4 and 5 fall back to the LMR
    // kind.
    EXPECT_EQ(ChannelKindOfModel(0), RecordKind::ChannelLmr);
    EXPECT_EQ(ChannelKindOfModel(1), RecordKind::ChannelPmr);
    EXPECT_EQ(ChannelKindOfModel(2), RecordKind::ChannelVeltPmr);
    EXPECT_EQ(ChannelKindOfModel(3), RecordKind::ChannelRIva446);
    EXPECT_EQ(ChannelKindOfModel(4), RecordKind::ChannelLmr);
    EXPECT_EQ(ChannelKindOfModel(5), RecordKind::ChannelLmr);
}
