// The memory-channel record against the radio's memory map: every field lands in its own bits
// of the 22-byte main record or the 14-byte extension and nowhere else.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model/cmcEeprom.h"
#include "model/datCh.h"

namespace {

// Channel 5: main record at 0x7F80 + 22 * 5, extension at 0xAC7E + 14 * 5.
constexpr int Slot = 5;
// From the formula above: 22 * 5 = 110 = 0x6E, and 0x7F80 + 0x6E = 0x7FEE.
constexpr int Main = 0x7FEE;
// Likewise 14 * 5 = 70 = 0x46, so 0xAC7E + 0x46 = 0xACC4.
constexpr int Ext = 0xACC4;

constexpr uint32_t Lmr = RecordKind::ChannelLmr;
constexpr uint32_t Pmr = RecordKind::ChannelPmr;
constexpr uint32_t Velt = RecordKind::ChannelVeltPmr;
constexpr uint32_t RIva = RecordKind::ChannelRIva446;
// These kind lists decide which kinds a FieldCases row runs for. Some fields sit in different bits
// for different kinds, and some exist for only one kind.
const std::vector<uint32_t> AllKinds{Lmr, Pmr, Velt, RIva};
const std::vector<uint32_t> PmrKinds{Pmr, Velt};
const std::vector<uint32_t> LmrKinds{Lmr, RIva};

// After a store, the bits under mask at offset must equal bits.
struct Bits {
    // Absolute byte offset into the image, written as Main or Ext plus the byte within the record.
    int offset;
    // Bits of that byte the store is allowed to change; every bit outside the mask must keep its
    // value from before the store.
    uint8_t mask;
    // Required value of the masked bits. It is ORed in without being masked, so it must not have
    // bits outside mask.
    uint8_t bits;
};

// One row of the field table. set changes one field of a freshly loaded record; holds checks that
// the same record still shows the change after StoreRecord. expect lists the only bits the store
// may alter apart from the kind's forced bits.
struct FieldCase {
    const char* label;
    std::vector<uint32_t> kinds;
    std::function<void(datCh&)> set;
    std::function<bool(const datCh&)> holds;
    std::vector<Bits> expect;
};

// Bits every store writes for a kind whatever changed: Pmr channels clear extension byte 11;
// the others write neutral 5-tone values (format 0, repeater and ID codes 0, no long tones).
std::vector<Bits> ForcedBits(uint32_t kind)
{
    // Pmr and VeltPmr share the 5-tone layout, so their only forced write is the cleared byte 11.
    if (kind == Pmr || kind == Velt)
        return {{Ext + 11, 0xFF, 0x00}};
    // The other kinds write these three bytes on every store, so CheckStore must allow them even
    // when the changed field lives elsewhere.
    return {{Ext + 6, 0x0F, 0x00}, {Ext + 7, 0xFF, 0x00}, {Ext + 9, 0xFF, 0x00}};
}

// Paired rows such as bandwidth 1 and 2, monitor 5 and 10, or decode signalling 1 and 2 show one
// value spread over separate bits, where each value must clear the bits the other sets. A row with
// an empty expect allows nothing beyond the forced bits. Example for the last row: 0x2A5 shifted
// into bits 15-6 of a word is 0xA940, so byte 10 is 0xA9 and the top two bits of byte 11 are 0x40.
const FieldCase FieldCases[] = {
    {"channel inhibit", AllKinds, [](datCh& r) { r.inhibit = datCh::ChannelInhibit; },
     [](const datCh& r) { return r.inhibit == datCh::ChannelInhibit; },
     {{Main + 0, 0x80, 0x80}, {Main + 4, 0x80, 0x00}}},
    {"transmit inhibit", AllKinds, [](datCh& r) { r.inhibit = datCh::TransmitInhibit; },
     [](const datCh& r) { return r.inhibit == datCh::TransmitInhibit; },
     {{Main + 0, 0x80, 0x00}, {Main + 4, 0x80, 0x80}}},
    {"digital signalling type", AllKinds, [](datCh& r) { r.channel.digitalSignalling = 2; },
     [](const datCh& r) { return r.channel.digitalSignalling == 2; }, {{Main + 20, 0x03, 0x02}}},
    {"bandwidth 2 in bit 3", AllKinds, [](datCh& r) { r.channel.bandwidth = 2; },
     [](const datCh& r) { return r.channel.bandwidth == 2; }, {{Main + 20, 0x48, 0x08}}},
    {"bandwidth 1 in bit 6", AllKinds, [](datCh& r) { r.channel.bandwidth = 1; },
     [](const datCh& r) { return r.channel.bandwidth == 1; }, {{Main + 20, 0x48, 0x40}}},
    {"free frequency", AllKinds, [](datCh& r) { r.channel.freeFrequency = true; },
     [](const datCh& r) { return r.channel.freeFrequency; }, {{Main + 20, 0x10, 0x10}}},
    {"a store without a change", AllKinds, [](datCh&) {}, [](const datCh&) { return true; }, {}},
    {"scan list number", AllKinds, [](datCh& r) { r.channel.scanListNumber = 0x3C; },
     [](const datCh& r) { return r.channel.scanListNumber == 0x3C; }, {{Main + 21, 0xFF, 0x3C}}},
    {"power save", AllKinds, [](datCh& r) { r.channel.powerSave = true; },
     [](const datCh& r) { return r.channel.powerSave; }, {{Ext + 0, 0x80, 0x80}}},
    {"time-out timer", AllKinds, [](datCh& r) { r.channel.timeOutTimer = true; },
     [](const datCh& r) { return r.channel.timeOutTimer; }, {{Ext + 0, 0x10, 0x10}}},
    {"rf power 2", AllKinds, [](datCh& r) { r.channel.rfPower = 2; },
     [](const datCh& r) { return r.channel.rfPower == 2; }, {{Ext + 0, 0x03, 0x02}}},
    {"rf power 1", AllKinds, [](datCh& r) { r.channel.rfPower = 1; },
     [](const datCh& r) { return r.channel.rfPower == 1; }, {{Ext + 0, 0x03, 0x01}}},
    {"lockout", AllKinds, [](datCh& r) { r.channel.lockout = 1; },
     [](const datCh& r) { return r.channel.lockout == 1; }, {{Ext + 0, 0x0C, 0x04}}},
    {"scan list selection", AllKinds, [](datCh& r) { r.channel.scanListSelect = true; },
     [](const datCh& r) { return r.channel.scanListSelect; }, {{Ext + 0, 0x20, 0x20}}},
    {"monitor 5", AllKinds, [](datCh& r) { r.channel.monitor = 5; },
     [](const datCh& r) { return r.channel.monitor == 5; },
     {{Ext + 0, 0x40, 0x40}, {Ext + 1, 0x08, 0x00}, {Ext + 2, 0x30, 0x10}}},
    {"monitor 10", AllKinds, [](datCh& r) { r.channel.monitor = 10; },
     [](const datCh& r) { return r.channel.monitor == 10; },
     {{Ext + 0, 0x40, 0x00}, {Ext + 1, 0x08, 0x08}, {Ext + 2, 0x30, 0x20}}},
    {"channel mute", AllKinds, [](datCh& r) { r.channel.channelMute = true; },
     [](const datCh& r) { return r.channel.channelMute; }, {{Ext + 1, 0x01, 0x01}}},
    {"scan increment", AllKinds, [](datCh& r) { r.channel.scanIncrement = true; },
     [](const datCh& r) { return r.channel.scanIncrement; }, {{Ext + 1, 0x02, 0x02}}},
    {"tight squelch", AllKinds, [](datCh& r) { r.channel.tightSquelch = true; },
     [](const datCh& r) { return r.channel.tightSquelch; }, {{Ext + 1, 0x04, 0x04}}},
    {"log 9", AllKinds, [](datCh& r) { r.channel.log = 9; },
     [](const datCh& r) { return r.channel.log == 9; }, {{Ext + 1, 0xF0, 0x90}}},
    {"auto reset 2 of a Pmr channel goes to bit 0", PmrKinds,
     [](datCh& r) { r.channel.autoReset = 2; }, [](const datCh& r) { return r.channel.autoReset == 2; },
     {{Ext + 2, 0x03, 0x01}}},
    {"auto reset 1 of a Pmr channel goes to bit 1", PmrKinds,
     [](datCh& r) { r.channel.autoReset = 1; }, [](const datCh& r) { return r.channel.autoReset == 1; },
     {{Ext + 2, 0x03, 0x02}}},
    {"auto reset of the other channels is bit 1 alone", LmrKinds,
     [](datCh& r) { r.channel.autoReset = 1; }, [](const datCh& r) { return r.channel.autoReset == 1; },
     {{Ext + 2, 0x02, 0x02}}},
    {"ptt", AllKinds, [](datCh& r) { r.channel.ptt = true; },
     [](const datCh& r) { return r.channel.ptt; }, {{Ext + 2, 0x04, 0x04}}},
    {"call", AllKinds, [](datCh& r) { r.channel.call = true; },
     [](const datCh& r) { return r.channel.call; }, {{Ext + 2, 0x08, 0x08}}},
    {"selective calling mode", AllKinds, [](datCh& r) { r.channel.selectiveCall = 2; },
     [](const datCh& r) { return r.channel.selectiveCall == 2; }, {{Ext + 2, 0xC0, 0x80}}},
    {"auto channel scan", AllKinds, [](datCh& r) { r.channel.autoChannelScan = true; },
     [](const datCh& r) { return r.channel.autoChannelScan; }, {{Ext + 3, 0x01, 0x01}}},
    {"msk send status", {Velt}, [](datCh& r) { r.channel.mskSendStatus = true; },
     [](const datCh& r) { return r.channel.mskSendStatus; }, {{Ext + 3, 0x02, 0x02}}},
    {"msk repeater not used", {Velt}, [](datCh& r) { r.channel.mskRepeaterNotUsed = true; },
     [](const datCh& r) { return r.channel.mskRepeaterNotUsed; }, {{Ext + 3, 0x04, 0x04}}},
    {"msk signalling", {Velt}, [](datCh& r) { r.channel.mskSignalling = true; },
     [](const datCh& r) { return r.channel.mskSignalling; }, {{Ext + 3, 0x08, 0x08}}},
    {"msk fields belong to VeltPmr channels only", {Lmr, Pmr, RIva},
     [](datCh& r) {
         // For kinds other than VeltPmr all three msk flags are set, but the store may write none
         // of them. holds then requires the record itself to show them cleared.
         r.channel.mskSendStatus = r.channel.mskRepeaterNotUsed = r.channel.mskSignalling = true;
     },
     [](const datCh& r) {
         return !r.channel.mskSendStatus && !r.channel.mskRepeaterNotUsed && !r.channel.mskSignalling;
     },
     {}},
    {"compander", AllKinds, [](datCh& r) { r.channel.compander = true; },
     [](const datCh& r) { return r.channel.compander; }, {{Ext + 3, 0x10, 0x10}}},
    {"scrambler mode 2", AllKinds, [](datCh& r) { r.channel.scramblerMode = 2; },
     [](const datCh& r) { return r.channel.scramblerMode == 2; }, {{Ext + 3, 0x60, 0x40}}},
    {"signalling log 1", AllKinds, [](datCh& r) { r.channel.signallingLog = 1; },
     [](const datCh& r) { return r.channel.signallingLog == 1; },
     {{Ext + 3, 0x80, 0x80}, {Ext + 4, 0x20, 0x00}}},
    {"signalling log 2", AllKinds, [](datCh& r) { r.channel.signallingLog = 2; },
     [](const datCh& r) { return r.channel.signallingLog == 2; },
     {{Ext + 3, 0x80, 0x00}, {Ext + 4, 0x20, 0x20}}},
    {"mdc system", AllKinds, [](datCh& r) { r.channel.mdcSystem = 0xA; },
     [](const datCh& r) { return r.channel.mdcSystem == 0xA; }, {{Ext + 4, 0x0F, 0x0A}}},
    {"emergency signalling type", AllKinds, [](datCh& r) { r.channel.emergencySignalling = 2; },
     [](const datCh& r) { return r.channel.emergencySignalling == 2; }, {{Ext + 4, 0xC0, 0x80}}},
    {"decode signalling type 2", AllKinds, [](datCh& r) { r.channel.decodeSignalling = 2; },
     [](const datCh& r) { return r.channel.decodeSignalling == 2; },
     {{Ext + 4, 0x10, 0x10}, {Ext + 12, 0x10, 0x00}}},
    {"decode signalling type 1", AllKinds, [](datCh& r) { r.channel.decodeSignalling = 1; },
     [](const datCh& r) { return r.channel.decodeSignalling == 1; },
     {{Ext + 4, 0x10, 0x00}, {Ext + 12, 0x10, 0x10}}},
    {"scrambler code", AllKinds, [](datCh& r) { r.channel.scramblerCode = 16; },
     [](const datCh& r) { return r.channel.scramblerCode == 16; }, {{Ext + 5, 0xFF, 0x10}}},
    {"5-tone format", PmrKinds, [](datCh& r) { r.channel.fiveToneFormat = 9; },
     [](const datCh& r) { return r.channel.fiveToneFormat == 9; }, {{Ext + 6, 0x0F, 0x09}}},
    {"own code position", PmrKinds, [](datCh& r) { r.channel.ownCodePosition = 2; },
     [](const datCh& r) { return r.channel.ownCodePosition == 2; }, {{Ext + 6, 0xC0, 0x80}}},
    {"repeater code", PmrKinds,
     [](datCh& r) {
         // Code 0x55 with the long flag clear lands in byte 7 as it is.
         r.channel.repeaterCode = 0x55;
         r.channel.repeaterLong = false;
     },
     [](const datCh& r) { return r.channel.repeaterCode == 0x55 && !r.channel.repeaterLong; },
     {{Ext + 7, 0xFF, 0x55}}},
    {"repeater long tone", PmrKinds,
     [](datCh& r) {
         // The long flag alone is bit 7 of byte 7, so the byte becomes 0x80.
         r.channel.repeaterCode = 0;
         r.channel.repeaterLong = true;
     },
     [](const datCh& r) { return r.channel.repeaterCode == 0 && r.channel.repeaterLong; },
     {{Ext + 7, 0xFF, 0x80}}},
    {"station code", PmrKinds,
     [](datCh& r) {
         // Code and long flag share byte 8: 0x2A | 0x80 = 0xAA.
         r.channel.stationCode = 0x2A;
         r.channel.stationLong = true;
     },
     [](const datCh& r) { return r.channel.stationCode == 0x2A && r.channel.stationLong; },
     {{Ext + 8, 0xFF, 0xAA}}},
    {"id code", PmrKinds,
     [](datCh& r) {
         // With the long flag clear, byte 9 is exactly the code, 0x33.
         r.channel.idCode = 0x33;
         r.channel.idLong = false;
     },
     [](const datCh& r) { return r.channel.idCode == 0x33 && !r.channel.idLong; },
     {{Ext + 9, 0xFF, 0x33}}},
    {"receive codes 1-8", PmrKinds, [](datCh& r) { r.channel.rxCodeMask = 0xA5; },
     [](const datCh& r) { return r.channel.rxCodeMask == 0xA5; }, {{Ext + 10, 0xFF, 0xA5}}},
    {"2-tone code in byte 8", LmrKinds, [](datCh& r) { r.channel.twoToneCode = 0x37; },
     [](const datCh& r) { return r.channel.twoToneCode == 0x37; }, {{Ext + 8, 0xFF, 0x37}}},
    {"receive codes 1-10 in word bits 15-6", LmrKinds, [](datCh& r) { r.channel.rxCodeMask = 0x2A5; },
     [](const datCh& r) { return r.channel.rxCodeMask == 0x2A5; },
     {{Ext + 10, 0xFF, 0xA9}, {Ext + 11, 0xC0, 0x40}}},
};

// A background for the slot: every byte of the image b, valid frequencies (so that a store
// does not clamp them) and a name matching the name-present bit of the background.
void FillBackground(cmcEeprom& image, uint8_t b)
{
    // Every byte outside the slot is b too, so the whole-image compare in CheckStore checks
    // against a known value everywhere.
    image.Fill(b);
    uint8_t* p = image.Data();
    // These 8 bytes are the receive and transmit words at the start of the main record.
    const uint8_t frequencies[8] = {0x81, 0x23, 0x45, 0x67, 0x07, 0x65, 0x43, 0x21};
    std::copy(std::begin(frequencies), std::end(frequencies), p + Main);
    // Name-present is bit 5 (0x20) of main byte 20. On background 0x00 it is clear, and the name
    // becomes spaces, which a store treats as no name (see NamePresentBitFollowsTheName). On 0xFF
    // it is set and the name stays eight non-blank 0xFF bytes. Either way the store has no cause
    // to flip bit 5, which no FieldCases row allows.
    if ((p[Main + 20] & 0x20) == 0)
        std::fill(p + Main + 12, p + Main + 20, ' ');
}

class ChannelRecord : public ::testing::Test {
protected:
    // gtest builds a new fixture for each TEST_F, so each test starts from a newly sized image and
    // lays down whatever contents it needs.
    ChannelRecord() { image.Resize(cmcEeprom::ImageSize); }

    // Stores the change on each background and checks the written bits and that every other
    // bit of the image is as before.
    void CheckStore(uint32_t kind, const std::function<void(datCh&)>& set,
                    const std::function<bool(const datCh&)>& holds, std::vector<Bits> expect)
    {
        // expect is taken by value, so adding the forced rows changes only this call's copy and
        // not FieldCases. Putting them at the front lets a field's own row for the same offset,
        // handled later in the loop below, replace them.
        for (const auto& forced : ForcedBits(kind))
            expect.insert(expect.begin(), forced);
        // Two backgrounds: on 0x00 any bit the store wrongly sets shows up, and on 0xFF any bit it
        // wrongly clears.
        for (const uint8_t background : {uint8_t{0x00}, uint8_t{0xFF}}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " background " << int(background));
            FillBackground(image, background);
            // Snapshot taken after the background is laid; every byte of the image is compared
            // against it.
            const std::vector<uint8_t> before(image.Data(), image.Data() + image.Size());
            datCh record(image.Data());
            record.LoadRecord(kind, Slot);
            set(record);
            record.StoreRecord();
            // holds runs on the same record after StoreRecord, so a store that rewrites a field in
            // the record, and not only in the image, is caught.
            EXPECT_TRUE(holds(record));

            // Both vectors stay zero for offsets no row names, so those bytes must come through
            // the store unchanged.
            std::vector<uint8_t> mask(before.size(), 0);
            std::vector<uint8_t> bits(before.size(), 0);
            for (const auto& e : expect) {
                // This assigns instead of ORing: a later row replaces whatever an earlier row set
                // for the same offset.
                mask[e.offset] = e.mask;  // later rows win over the forced bits
                bits[e.offset] = e.bits;
            }
            for (int at = 0; at < image.Size(); ++at) {
                const uint8_t now = image.Data()[at];
                // Example: background 0xFF with the log 9 row {Ext + 1, 0xF0, 0x90}. The byte must
                // then be (0xFF & 0x0F) | 0x90 = 0x9F.
                const uint8_t want = static_cast<uint8_t>((before[at] & ~mask[at]) | bits[at]);
                if (now != want)
                    ADD_FAILURE() << std::hex << "byte 0x" << at << " is 0x" << int(now)
                                  << ", expected 0x" << int(want);
            }
        }
    }

    cmcEeprom image;
};

} // namespace

// Each case runs for each kind in its list, and each of those on both backgrounds. The trace puts
// the case label, then the kind and background, into any failure.
TEST_F(ChannelRecord, EachFieldWritesOnlyItsBits)
{
    for (const auto& c : FieldCases) {
        SCOPED_TRACE(c.label);
        for (const uint32_t kind : c.kinds)
            CheckStore(kind, c.set, c.holds, c.expect);
    }
}

namespace {

// Two frequency words as they sit in a main record, and what LoadRecord must make of them.
struct FrequencyLoadCase {
    const char* label;
    // Big-endian word written at Main; txWord goes at Main + 4.
    uint32_t rxWord;
    uint32_t txWord;
    int32_t rx;
    int32_t tx;
    uint8_t inhibit;
    bool inUse;
};

// Bit 31 of the receive word reads as ChannelInhibit and bit 31 of the transmit word as
// TransmitInhibit. The low 31 bits are the frequency, clamped to 799999950. Example: 0x0BB96DE0 is
// 196701664 with no flag. A receive frequency of 0 marks the record not in use, even when the
// transmit word holds 4096.
const FrequencyLoadCase FrequencyLoadCases[] = {
    {"inhibit bit alone is frequency 0", 0x8000'0000u, 0, 0, 0, datCh::ChannelInhibit, false},
    {"plain frequencies", 0x0BB9'6DE0u, 0x0BB9'6DE0u, 196701664, 196701664, 0, true},
    {"transmit inhibit bit", 0x0000'0001u, 0x8000'0002u, 1, 2, datCh::TransmitInhibit, true},
    {"above the top is clamped", 0x7FFF'FFFFu, 0xFFFF'FFFFu, 799999950, 799999950,
     datCh::TransmitInhibit, true},
    {"receive 0 with a transmit frequency is not in use", 0, 0x0000'1000u, 0, 4096, 0, false},
};

struct FrequencyStoreCase {
    const char* label;
    bool inUse;
    int32_t rx;
    int32_t tx;
    uint8_t inhibit;
    uint32_t rxWord;
    uint32_t txWord;
};

// ChannelInhibit goes to bit 31 of the receive word and TransmitInhibit to bit 31 of the transmit
// word. Example: 146520000 is 0x08BBB7C0, which gives 0x88BBB7C0 with ChannelInhibit. Values above
// 799999950 store as 0x2FAF07CE, and a negative one as 0. A receive frequency of 0 also zeroes the
// transmit frequency. A record not in use writes 0 for both frequencies but keeps its inhibit
// bits.
const FrequencyStoreCase FrequencyStoreCases[] = {
    {"inhibit flags in the top bits", true, 146520000, 151000000,
     datCh::ChannelInhibit | datCh::TransmitInhibit, 0x88BB'B7C0u, 0x8900'13C0u},
    {"clamped to 799999950", true, 900000000, 799999951, 0, 0x2FAF'07CEu, 0x2FAF'07CEu},
    {"negative frequency is 0 and frees the channel", true, -5, 5, datCh::ChannelInhibit,
     0x8000'0000u, 0},
    {"receive 0 clears the transmit frequency", true, 0, 151000000, 0, 0, 0},
    {"a record not in use stores no frequencies", false, 146520000, 146520000,
     datCh::TransmitInhibit, 0, 0x8000'0000u},
};

// Reads four bytes as one word, most significant byte first; this is the inverse of PutWord.
uint32_t Word(const uint8_t* p)
{
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

void PutWord(uint8_t* p, uint32_t w)
{
    p[0] = static_cast<uint8_t>(w >> 24);
    p[1] = static_cast<uint8_t>(w >> 16);
    p[2] = static_cast<uint8_t>(w >> 8);
    p[3] = static_cast<uint8_t>(w);
}

} // namespace

TEST_F(ChannelRecord, FrequencyWordsDecode)
{
    for (const auto& c : FrequencyLoadCases) {
        SCOPED_TRACE(c.label);
        // Each case rewrites only the two words; the rest of the image stays as the earlier cases
        // left it.
        PutWord(image.Data() + Main, c.rxWord);
        PutWord(image.Data() + Main + 4, c.txWord);
        datCh record(image.Data());
        record.LoadRecord(Pmr, Slot);
        EXPECT_EQ(record.rxFrequency, c.rx);
        EXPECT_EQ(record.txFrequency, c.tx);
        EXPECT_EQ(record.inhibit, c.inhibit);
        EXPECT_EQ(record.inUse, c.inUse);
    }
}

TEST_F(ChannelRecord, FrequencyWordsEncode)
{
    for (const auto& c : FrequencyStoreCases) {
        SCOPED_TRACE(c.label);
        datCh record(image.Data());
        record.LoadRecord(Lmr, Slot);
        // inUse is set before the store because a record not in use writes no frequencies.
        record.inUse = c.inUse;
        record.rxFrequency = c.rx;
        record.txFrequency = c.tx;
        record.inhibit = c.inhibit;
        record.StoreRecord();
        EXPECT_EQ(Word(image.Data() + Main), c.rxWord);
        EXPECT_EQ(Word(image.Data() + Main + 4), c.txWord);
        // After the store, inUse must be true exactly when the receive word without its top bit is
        // nonzero, so the negative and zero receive cases free the channel.
        EXPECT_EQ(record.inUse, (c.rxWord & 0x7FFF'FFFFu) != 0);
    }
}

namespace {

// Two tone bytes as they sit in a main record, and the datTone the loader must make of them.
// Storing that datTone must give the same bytes back.
struct ToneCase {
    const char* label;
    uint8_t byte0;
    uint8_t byte1;
    datTone tone;
};

// DTCS 443 (octal) is 4 * 64 + 4 * 8 + 3 = 0x123; DTCS 023 is 0x13.
const ToneCase ToneCases[] = {
    {"no tone", 0x80, 0x00, {0, 0, 0}},
    {"CTCSS index 12", 0x00, 0x0C, {datTone::On, 12, 0}},
    {"DTCS 443 normal", 0x41, 0x23, {datTone::On | datTone::Dtcs, 0, 0x123}},
    {"DTCS 023 inverted", 0x60, 0x13, {datTone::On | datTone::Dtcs | datTone::Inverted, 0, 0x13}},
    {"DTCS switched off keeps its code", 0xC0, 0x13, {datTone::Dtcs, 0, 0x13}},
};

} // namespace

TEST_F(ChannelRecord, TonesDecodeAndEncode)
{
    for (const auto& c : ToneCases) {
        SCOPED_TRACE(c.label);
        uint8_t* p = image.Data();
        // Main bytes 8 and 9 are read as the receive tone; bytes 10 and 11 below take the transmit
        // tone.
        p[Main + 8] = c.byte0;
        p[Main + 9] = c.byte1;
        datCh record(p);
        record.LoadRecord(Velt, Slot);
        EXPECT_EQ(record.rxTone, c.tone);

        // Written to the transmit tone over a background whose bits 4-1 must survive.
        p[Main + 10] = 0x1E;
        // Byte 11 must end up exactly byte1, so the second byte is written whole. In byte 10 the
        // bits 0x1E must be kept and ORed with byte0. Example: DTCS 443 gives 0x41 | 0x1E = 0x5F.
        p[Main + 11] = 0xEE;
        record.txTone = c.tone;
        record.StoreRecord();
        EXPECT_EQ(p[Main + 10], c.byte0 | 0x1E);
        EXPECT_EQ(p[Main + 11], c.byte1);
        EXPECT_EQ(record.txTone, c.tone);
    }
}

TEST_F(ChannelRecord, NamePresentBitFollowsTheName)
{
    uint8_t* p = image.Data();
    datCh record(p);
    record.LoadRecord(Lmr, Slot);
    // copy_n takes the eight characters without the literal's terminator, filling name exactly.
    std::copy_n("CH 1    ", 8, record.name);
    record.StoreRecord();
    EXPECT_EQ(std::string(reinterpret_cast<char*>(p + Main + 12), 8), "CH 1    ");
    EXPECT_EQ(p[Main + 20] & 0x20, 0x20);

    std::fill(std::begin(record.name), std::end(record.name), ' ');
    // Sets every bit of byte 20 except bits 5 and 6. This shows that a store with an all-space
    // name clears bit 5 and leaves bit 7 as it was.
    p[Main + 20] |= 0x9F;
    record.StoreRecord();
    EXPECT_EQ(p[Main + 20] & 0x20, 0);
    EXPECT_EQ(p[Main + 20] & 0x80, 0x80);  // not part of any field
}

namespace {

// Bytes outside the channel records that LoadRecord reads to build marks and StoreRecord writes
// back: two priority channel numbers, the emergency channel and its flag byte (0x40 assigned),
// bank sizes and bank flags.
constexpr int PrioA = 0x0295;
constexpr int PrioB = 0x0296;
constexpr int EmgChannel = 0xCFC2;
constexpr int EmgFlags = 0xCFC3;
constexpr int BankSizes = 0xB9EE;
constexpr int BankFlags = 0xB9B4;

} // namespace

TEST_F(ChannelRecord, MarksDeriveFromTheSpecialChannels)
{
    uint8_t* p = image.Data();
    // Bank n's size is the byte at BankSizes + 2n + 1. So bank 0 has channels 0-2 and bank 1 has
    // 3-6, which puts slot 5 in bank 1.
    p[BankSizes + 1] = 3;        // bank 0: channels 0-2
    p[BankSizes + 3] = 4;        // bank 1: channels 3-6
    p[BankFlags] = 0x40;         // bank 1 trunking
    p[PrioA] = Slot;
    p[PrioB] = 6;
    p[EmgChannel] = Slot;
    p[EmgFlags] = 0x40;          // assigned
    datCh record(p);
    record.LoadRecord(Lmr, Slot);
    // Slot 5 is PrioA's channel, the emergency channel with the assigned flag set, and in the
    // trunking bank. PrioB names 6, so PriorityB stays off.
    EXPECT_EQ(record.marks, datCh::PriorityA | datCh::Emergency | datCh::BankTrunking);

    p[EmgFlags] = 0x00;
    record.LoadRecord(Lmr, Slot);
    // With 0x40 cleared, Emergency is gone and EmergencyNotAssigned appears. The next load shows
    // it follows the flag, not the channel.
    EXPECT_EQ(record.marks, datCh::PriorityA | datCh::EmergencyNotAssigned | datCh::BankTrunking);

    // Slot 2 is in bank 0, which has no trunking flag, and is neither a priority channel nor the
    // emergency channel.
    record.LoadRecord(Lmr, 2);   // bank 0, no special role
    EXPECT_EQ(record.marks, datCh::EmergencyNotAssigned);
}

TEST_F(ChannelRecord, MarksAreWrittenOnStore)
{
    uint8_t* p = image.Data();
    p[BankSizes + 1] = 3;
    p[BankSizes + 3] = 4;
    p[PrioA] = 1;
    p[PrioB] = 2;
    p[EmgChannel] = 3;
    // 0x21 are bits the store must keep in the flag byte, whatever it does with 0x40.
    p[EmgFlags] = 0x40 | 0x21;   // assigned, plus bits of other settings
    datCh record(p);
    record.LoadRecord(Pmr, Slot);
    record.marks = datCh::PriorityB | datCh::BankTrunking;
    // PriorityB writes slot 5 into PrioB. PrioA still names channel 1 and EmgChannel names 3, so
    // both stay even though their marks are clear. BankTrunking on a bank-1 slot sets 0x40 in
    // BankFlags.
    record.StoreRecord();
    EXPECT_EQ(p[PrioA], 1) << "a clear mark leaves the other channel's assignment";
    EXPECT_EQ(p[PrioB], Slot);
    EXPECT_EQ(p[EmgChannel], 3);
    EXPECT_EQ(p[EmgFlags], 0x61);
    EXPECT_EQ(p[BankFlags], 0x40);

    record.marks = datCh::PriorityA | datCh::Emergency | datCh::EmergencyNotAssigned;
    // Emergency makes this slot the emergency channel. EmergencyNotAssigned then clears 0x40 while
    // 0x21 stays, and the missing BankTrunking clears bank 1's flag.
    record.StoreRecord();
    EXPECT_EQ(p[PrioA], Slot);
    EXPECT_EQ(p[EmgChannel], Slot);
    EXPECT_EQ(p[EmgFlags], 0x21);
    EXPECT_EQ(p[BankFlags], 0x00);
}

TEST_F(ChannelRecord, ScanMembershipIsOneBitPerListBitmap)
{
    uint8_t* p = image.Data();
    // Channel 13: byte 1 of each 30-byte bitmap, bit 7 - 5.
    datCh record(p);
    // Each of the 16 lists has a 30-byte bitmap starting at 0x9440, one bit per channel.
    record.LoadRecord(RIva, 13);
    // List k is bit 16 - k of scanMembership: 0x8001 is list 1 at bit 15 and list 16 at bit 0. The
    // reload below confirms the order: list 4 adds bit 12 (0x1000), giving 0x9001.
    record.channel.scanMembership = 0x8001;  // lists 1 and 16
    record.StoreRecord();
    // Channel 13 is byte 13 / 8 = 1 and bit 13 % 8 = 5 counted from the top, so its mask is 0x80
    // >> 5 = 0x04.
    EXPECT_EQ(p[0x9440 + 1], 0x04);
    EXPECT_EQ(p[0x9440 + 15 * 30 + 1], 0x04);
    for (int list = 1; list < 15; ++list)
        EXPECT_EQ(p[0x9440 + 30 * list + 1], 0) << "list " << list + 1;

    p[0x9440 + 3 * 30 + 1] = 0xFF;           // list 4, channels 8-15
    record.LoadRecord(RIva, 13);
    EXPECT_EQ(record.channel.scanMembership, 0x9001);
    record.channel.scanMembership = 0;
    record.StoreRecord();
    // Leaving list 4 clears only that channel's bit: 0xFF & ~0x04 = 0xFB.
    EXPECT_EQ(p[0x9440 + 3 * 30 + 1], 0xFB) << "the neighbours' bits stay";
}

TEST_F(ChannelRecord, LmrChannelsShowNeutralFiveToneValues)
{
    // Over an all-0xFF image, Lmr and RIva446 channels must not show the raw bytes as 5-tone
    // fields. Only byte 8 is read, as the 2-tone code 0xFF.
    image.Fill(0xFF);
    datCh record(image.Data());
    for (const uint32_t kind : LmrKinds) {
        record.LoadRecord(kind, Slot);
        EXPECT_EQ(record.channel.fiveToneFormat, 0);
        EXPECT_EQ(record.channel.repeaterCode, 0);
        EXPECT_EQ(record.channel.idCode, 0);
        EXPECT_EQ(record.channel.stationCode, 1);
        EXPECT_FALSE(record.channel.repeaterLong || record.channel.stationLong || record.channel.idLong);
        EXPECT_EQ(record.channel.twoToneCode, 0xFF);
    }
    // A Pmr channel reads byte 8 as the station code: 0xFF is code 0x7F plus the long flag in bit
    // 7, the reverse of the 0xAA store case.
    record.LoadRecord(Pmr, Slot);
    EXPECT_EQ(record.channel.stationCode, 0x7F);
    EXPECT_TRUE(record.channel.stationLong);
}

TEST_F(ChannelRecord, SlotsOutsideTheTableDoNothing)
{
    image.Fill(0x11);
    const std::vector<uint8_t> before(image.Data(), image.Data() + image.Size());
    datCh record(image.Data());
    // 240, -1 and 1000 are each handled as outside the table. The load gives an empty record that
    // reads as in use, and the store leaves every byte as it was, even after frequency and marks
    // change.
    for (const int index : {240, -1, 1000}) {
        SCOPED_TRACE(index);
        record.LoadRecord(Pmr, index);
        EXPECT_TRUE(record.inUse);
        EXPECT_EQ(record.rxFrequency, 0);
        EXPECT_EQ(record.marks, 0);
        record.rxFrequency = 1000;
        record.marks = datCh::PriorityA;
        record.StoreRecord();
        EXPECT_TRUE(std::equal(before.begin(), before.end(), image.Data()));
    }
}
