#pragma once
// The fields of the record object beyond the common ones: one group per record kind. Values are
// those the cells edit; how each maps onto the image's bits is in the record codecs.
#include <cstdint>

// A CTCSS or DTCS tone of a channel or tone pair.
struct datTone {
    enum Flag : uint8_t { On = 1, Dtcs = 2, Inverted = 4 };
    uint8_t flags = 0;
    uint16_t ctcss = 0;  // index into the CTCSS list
    uint16_t dtcs = 0;   // three octal digits d1 d2 d3 as d1 * 64 + d2 * 8 + d3
    bool operator==(const datTone&) const = default;
};

// Memory channels (kinds 1 to 4): the options of the main record and the extension.
struct datChannelOptions {
    uint8_t digitalSignalling = 0;  // 0 ... 3
    uint8_t bandwidth = 0;          // 0 ... 3
    bool freeFrequency = false;
    uint8_t scanListNumber = 0;
    uint16_t scanMembership = 0;    // scan list 1 in bit 15 ... scan list 16 in bit 0

    bool powerSave = false;
    bool timeOutTimer = false;
    uint8_t rfPower = 0;            // 0 ... 3
    uint8_t lockout = 0;            // 0 ... 3
    bool scanListSelect = false;
    uint8_t monitor = 0;            // 0 ... 15
    bool channelMute = false;
    bool scanIncrement = false;
    bool tightSquelch = false;
    uint8_t log = 0;                // 0 ... 15
    uint8_t autoReset = 0;          // 0 ... 3 on Pmr and VeltPmr channels, else 0 ... 1
    bool ptt = false;
    bool call = false;
    uint8_t selectiveCall = 0;      // 0 ... 3
    bool autoChannelScan = false;
    bool mskSendStatus = false;     // VeltPmr channels only
    bool mskRepeaterNotUsed = false;
    bool mskSignalling = false;
    bool compander = false;
    uint8_t scramblerMode = 0;      // 0 ... 3
    uint8_t signallingLog = 0;      // 0 ... 3
    uint8_t mdcSystem = 0;          // 0 ... 15
    uint8_t emergencySignalling = 0;  // 0 ... 3
    uint8_t decodeSignalling = 0;   // 0 ... 3
    uint8_t scramblerCode = 0;      // 1 ... 16
    // 5-tone fields: decoded on Pmr and VeltPmr channels only.
    uint8_t fiveToneFormat = 0;     // 0 ... 15
    uint8_t ownCodePosition = 0;    // 0 ... 3
    uint8_t repeaterCode = 0;       // 0 ... 127
    bool repeaterLong = false;
    uint8_t stationCode = 0;        // 0 ... 127
    bool stationLong = false;
    uint8_t idCode = 0;             // 0 ... 127
    bool idLong = false;
    uint8_t twoToneCode = 0;        // Lmr and RIva446 channels
    // Receive codes 1 ... 8 (Pmr, VeltPmr) or 1 ... 10 (Lmr, RIva446) as stored.
    uint16_t rxCodeMask = 0;
};

// Kind 5: a user character of the segment font.
struct datUserChar {
    uint16_t pattern = 0;
};

// Kind 6: a DTMF memory (name in the common name).
struct datDtmf {
    static constexpr int MaxDigits = 24;
    uint8_t digits[MaxDigits] = {};  // 4-bit values
    uint8_t digitCount = 0;          // 0 ... 24
};

// Kind 7: a scan list (name in the common name).
struct datScanList {
    bool flagA = false;
    bool powerSave = false;
    uint8_t displayText = 0;        // 3 bits
    uint8_t scanType = 0;           // 0 ... 15
    bool cancelBit = false;         // byte 10 bit 4
    bool talkback = false;
    bool transmitAction = false;
    bool cancelBit2 = false;        // byte 11 bit 7
    uint8_t txChannelMode = 0;      // 0 ... 15
    uint8_t cancelSelect = 0;       // 0 ... 15
    uint8_t priority1Mode = 0;      // 0 ... 15
    uint8_t priority2Mode = 0;      // 0 ... 15
    uint8_t txChannel = 0;          // channel indexes
    uint8_t cancelChannel = 0;
    uint8_t priority1Channel = 0;
    uint8_t priority2Channel = 0;
};

// Kind 8: a tone pair (tones in the common receive and transmit tone).
struct datTonePair {
    bool selected = false;
};

// Kinds 9 and 12: an entry of the decode table (name in the common name).
struct datDecode {
    static constexpr int CodeDigits = 8;
    uint8_t code[CodeDigits] = {};  // kind 9: 4-bit digits, 0xF ends the code
    uint8_t longTone = 0;           // kind 9: digit n in bit 7 - (n - 1)
    uint8_t abcCode = 0;            // kind 9
    uint8_t groupCall = 0;          // kind 12
    bool answerBack = false;        // kind 12
    uint8_t audioMode = 0;          // 0 ... 3
    uint8_t scanAction = 0;         // 0 ... 3
    bool specialFunction = false;
    uint8_t beep = 0;               // 0 ... 15 or 100 ... 115
    bool externalOutput = false;
    bool idDecode = false;
    bool autoTransmit = false;
    uint8_t stun = 0;               // 0 ... 15
    uint8_t bell = 0;               // 0 ... 3
    bool emergencyCancel = false;
};

// Kind 12: the tones of a 2-tone code, in tenths of Hz (entry 0 has none).
struct datTwoTone {
    uint16_t frequency1 = 0;
    uint16_t frequency2 = 0;
    uint16_t low1 = 0, high1 = 0;   // decode bounds of the first tone
    uint16_t low2 = 0, high2 = 0;   // decode bounds of the second tone
    uint8_t tolerance1 = 0;
    uint8_t tolerance2 = 0;
    bool valid = false;             // read only: derived from the transmit-code table
};

// Kind 10: a transmit code (name in the common name).
struct datTxCode {
    static constexpr int CodeDigits = 8;
    uint8_t code[CodeDigits] = {};  // 4-bit digits
    uint8_t openPositions = 0;      // positions 1 ... 7 open for input, position 1 in bit 6
    bool update = false;
    bool abcDecode = false;
    bool abcAudio = false;
    bool selectable = false;
};

// Kind 11: a user tone and its decode bounds.
struct datUserTone {
    uint16_t tone = 0;
    uint16_t lowBound = 0;
    uint16_t highBound = 0;
};

// Kind 15: an MSK identity group (name in the common name).
struct datMskGroup {
    uint16_t address = 0;           // 0 ... 4095
    bool specialFunction = false;
    uint8_t alert = 0;              // 0 ... 15 or 100 ... 115
    uint8_t bell = 0;               // 0 ... 3
};

// Kind 16: an MSK call-list entry (name in the common name).
struct datMskCall {
    static constexpr uint16_t NoNumber = 0xFFFF;  // a stored digit above 9
    uint16_t number = 0;            // 0 ... 9999
    uint8_t openPositions = 0;      // positions 1 ... 4 open for input, position 1 in bit 3
    bool update = false;
    bool selectable = false;
};

// Kind 17: an MSK status message.
struct datMskStatus {
    uint8_t rxText[8] = {};
    uint8_t beep = 0;               // 0 ... 15
    bool autoReply = false;
    bool horn = false;
    uint8_t txText[8] = {};
    bool priority = false;
    bool selection = false;
};

// Kind 18: an MSK short transmit text (text in the common name).
struct datShortText {
    bool selection = false;
};

// Kind 19: a digital status message.
struct datDigitalStatus {
    uint8_t rxText[16] = {};
    uint8_t beep = 0;               // 0 ... 15
    uint8_t txText[16] = {};
    bool selection = false;
};

// Kind 20: an MDC alias (name in the common name).
struct datAlias {
    uint16_t id = 0;
    uint8_t beepType = 0;           // 0 ... 15
};
