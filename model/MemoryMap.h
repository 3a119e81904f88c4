#pragma once
// Every fixed place of the memory image: offsets from its start. Code that reads or writes the
// image by address names the address here, once; record layouts inside a table give offsets
// within one entry.
#include <cstdint>

namespace MemMap {

// The whole image and the part the cable and the clone file carry.
constexpr int32_t ImageSize = 0xD1D1;
constexpr int32_t RadioRegionSize = 0x7D80;    // 0x0000 ... 0x7D7F; the working region follows

// Header of the radio region.
constexpr int HeaderModelCode = 0x0100;      // big-endian model code
constexpr int HeaderFormat = 0x0102;         // 1 in every image of this family
constexpr int HeaderFormatLength = 2;        // the format byte and the byte after it
constexpr int HeaderVariant = 0x0108;        // 3 bytes the program never edits
constexpr int HeaderVariantLength = 3;
constexpr int OptionFlags = 0x010B;          // bit 3: SACC pages; bit 4: the digital option, EACC pages
constexpr int HeaderSignature = 0x0200;      // the maker's 8-byte signature
constexpr int HeaderRevision = 0x0208;       // memory map revision of the data
constexpr int HeaderModelCopy = 0x020A;      // big-endian model code again
constexpr int HeaderBlockLength = 12;        // signature, revision and model copy together
constexpr int CloneWriteFirst = 0x0200;      // a clone write leaves the bytes before it alone

// Summary bytes and settings of the radio region.
constexpr int HeaderSummary = 0x0290;        // taken from the defaults with FirstChannel, which is then recomputed
constexpr int FirstChannel = 0x0291;         // first channel in use the radio starts on
constexpr int ScanSummary = 0x0292;          // the summary byte before the first scan list
constexpr int FirstScanList = 0x0293;        // first scan list with a scan type
constexpr int FirstDtmf = 0x0294;            // first DTMF memory with digits
constexpr int PriorityA = 0x0295;            // priority-A channel index
constexpr int PriorityB = 0x0296;            // priority-B channel index
constexpr int WalkFlags = 0x0298;            // bit 2: the first channel may be inhibited
constexpr int WalkOptions = 0x0299;          // options beside the walk flags, never edited
constexpr int BankFirstChannels = 0x029A;    // per bank: position of its first channel
constexpr int HeaderTrailer = 0x02B8;        // a header byte the program never edits
constexpr int RadioSettings = 0x0280;        // 60 bytes the radio keeps for model type 3
constexpr int RadioBeep = 0x0280;            // bit 7 beep on, bit 6 hundreds flag, low nibble level
constexpr int FavouriteChannels = 0x02A8;    // 16 channel indexes
constexpr int FavouriteCount = 16;

// Memory channels: 240 slots, each a main record and an extension.
constexpr int ChannelSlots = 240;
constexpr int ChannelTable = 0x7F80;
constexpr int ChannelRecordSize = 22;
constexpr int ExtensionTable = 0xAC7E;
constexpr int ExtensionSize = 14;

// Key assignments and the tables beside them.
constexpr int KeyAssignments = 0x9420;       // 32 bytes, one function number per key
constexpr int KeyCount = 32;
constexpr std::uint8_t NoKeyFunction = 32;     // the function code of a key that does nothing
constexpr int OldKeyAssignments = 16;        // the keys old data may give retired functions
constexpr int ScanMemberMaps = 0x9440;       // one bitmap over the channels per scan list
constexpr int ScanMemberMapSize = 30;
constexpr int ScanMemberLists = 16;
constexpr int TwoToneFrequencies = 0x963A;   // two-tone frequencies of the decode table
constexpr int TxCodeDigits = 0x963E;         // 32 x 4 bytes: transmit code digits
constexpr int MskCallNumbers = 0x96BE;       // 32 x 4 bytes
constexpr int MskShortTexts = 0x973E;        // 8 x 8 bytes
constexpr int SignallingBlock = 0x977E;      // 4 bytes: word, byte and flag byte
constexpr int SignallingBlockLength = 4;
constexpr int SignallingWordLength = 3;      // the word and the byte after it
constexpr int SignallingFlags = 0x9781;

// Settings block (146 bytes at 0xB99E).
constexpr int SettingsBlock = 0xB99E;
constexpr int ScramblerFlags = 0xB9A3;       // bit 3 type, bits 1-0 group code
constexpr int BeepFrequencies = 0xB9A8;      // 3 big-endian words, Hz x 10: low, high, high 2
constexpr int BeepFrequencyHigh = 0xB9AA;
constexpr int BeepFrequencyHigh2 = 0xB9AC;
constexpr int BankFlags = 0xB9B4;            // trunking flag of bank b in bit 7 - b
constexpr int KeyDisplayFlags = 0xB9BF;
constexpr int KeyFunctionFlags = 0xB9C0;     // bit 0: a key has function 32
constexpr int ExpansionFlags = 0xB9C1;
constexpr int TextFlags = 0xB9C2;            // bit 5: the opening text is set
constexpr int LmrFlags = 0xB9C3;            // bit 5: a password is asked at power-on
constexpr int HighLowFlags = 0xB9C4;         // bits 1-3 keys present, bits 5-7 their options
constexpr int LmrSetting1 = 0xB9CE;          // Lmr and RIva446 only: kept as the defaults give it
constexpr int PmrSetting = 0xB9D2;           // Pmr and Velt PMR only: kept as the defaults give it
constexpr int TimeOutTimer = 0xB9DA;         // seconds
constexpr int LmrSetting2 = 0xB9E0;          // as LmrSetting1
constexpr int ScramblerPort = 0xB9ED;        // bits 1-0 port, bit 2: a key has function 73
constexpr int BankSizes = 0xB9EE;            // 8 big-endian words
constexpr int ModelFlags = 0xB9FE;           // the model type, one bit each, and a second byte
constexpr uint8_t ModelTypeFlags[4] = {0x80, 0x40, 0x20, 0x04};  // ModelFlags bit per model type
constexpr int ModelFlagsLength = 2;
constexpr int KeptFirst = 0xBA01;            // the kept pair
constexpr int KeptSecond = 0xBA02;
constexpr int KeptFirstCopy = 0xBA08;
constexpr int KeptSecondCopy = 0xBA09;
constexpr int KeptFlags = 0xBA0A;            // bit 3 copies valid, bits 5 and 4 which are set
constexpr int NonZeroSetting = 0xBA0F;       // never 0: a 0 is replaced by the default
constexpr int BandwidthFlags = 0xBA10;
constexpr int TonePairSelection = 0xBA18;    // one selection bit per tone pair
constexpr int ClonePassword = 0xBA1E;        // 16 characters, NUL-padded; 0: no password
constexpr int FixedFlags = 0xBA2E;           // bit 7: the decode bells of old data are fixed
constexpr int CommentTexts = 0xBA30;         // two 16-byte clone comments: the file's comment line
constexpr int CommentLength = 32;
constexpr int CommentTextLength = 16;
constexpr int UserChars = 0xBA50;            // 16 x 2 bytes
constexpr int TwoToneBounds1 = 0xBA68;
constexpr int TwoToneBounds2 = 0xBA6C;
constexpr int UserTones = 0xBA70;            // 128 bytes: tones and their bounds
constexpr int UserToneBounds = 0xBA8E;
constexpr int TwoToneTolerances = 0xBAD2;
constexpr int UserCtcss = 0xBAEA;            // big-endian, tenths of Hz
constexpr int BankNames = 0xBAF0;            // 8 characters each
constexpr int BankNameLength = 8;
constexpr int Banks = 8;

// Lists of the working region.
constexpr int TonePairs = 0xBB30;            // 40 x 4 bytes
constexpr int ScanLists = 0xBBD0;            // 17 x 18 bytes; bytes 12-13 reference modes,
                                             // 14-17 channel indexes
constexpr int ScanListSize = 18;
constexpr int DtmfMemories = 0xBD02;         // 8 x 21 bytes
constexpr int TwoToneValidity = 0xBDA0;      // low nibble 0xF of byte 8: code not defined
constexpr int TxCodes = 0xBDAA;              // 32 x 10 bytes
constexpr int DecodeTable = 0xBEEA;          // 11 x 18 bytes
constexpr int DecodeEntries = 11;
constexpr int DecodeEntrySize = 18;
constexpr int DataGeneration = 0xBFB0;       // 1: data of this program's generation
constexpr int DataGenerationNext = 0xBFB1;   // the byte after it, from the defaults
constexpr int OpeningText = 0xBFB8;          // 8 characters
constexpr int EmergencyText = 0xBFC0;        // 8 characters
constexpr int DisplayTextsLength = 16;       // both texts together
constexpr int TextLength = 8;
constexpr int MskOwnIdBlock = 0xBFC8;        // 10 bytes: the own MSK id (big-endian word) first
constexpr int MskGroups = 0xBFD2;            // 8 x 16 bytes
constexpr int MskAddressRanges = 0xC052;     // 14 bytes
constexpr int MskCalls = 0xC060;             // 32 x 10 bytes
constexpr int MskTiming = 0xC1A0;            // 24 bytes: NA at 0, TAC at 4
constexpr int MskTimingTac = 0xC1A4;
constexpr int MskBaseIds = 0xC1B8;           // 16 bytes: the fixed base ids of status and GPS first
constexpr int GpsInterval = 0xC1C2;
constexpr int MskStatusTx = 0xC1C8;          // 24 x 12 bytes
constexpr int MskStatusRx = 0xC2E8;          // 24 x 12 bytes
constexpr int MskShortSelection = 0xC408;    // 8 x 2 bytes
constexpr int DigitalStatusTx = 0xC418;      // 32 x 20 bytes
constexpr int DigitalStatusRx = 0xC698;      // 32 x 20 bytes
constexpr int DigitalTimers = 0xC918;        // 16 bytes: the check time (big-endian word) first
constexpr int DigitalLevel = 0xC920;         // signed
constexpr int DigitalFlags = 0xC928;         // 4 bytes
constexpr int DigitalTexts = 0xC92C;         // 41 x 8 bytes
constexpr int DigitalMessages = 0xC92C;      // 16 slots: programmable messages
constexpr int DigitalSetModes = 0xC9AC;      // 16 slots: set-mode texts
constexpr int DigitalItems = 0xCA2C;         // 9 slots: item texts
constexpr int SignallingOptions = 0xCA74;    // 12 bytes; byte 0 is 0 in data without them
constexpr int SignallingOptionsLength = 12;
constexpr int MdcSystems = 0xCA80;           // 5 x 29 bytes
constexpr int MdcSystemSize = 29;
constexpr int MdcSystemCount = 5;
constexpr int MdcSelfId = 0xCA83;            // in each MDC system: big-endian own ID
constexpr int MdcSystemSetting = 0xCA87;     // in each MDC system: a setting byte
constexpr int Aliases = 0xCB11;              // 100 x 12 bytes
constexpr int Trailer = 0xCFC1;              // 36 bytes
constexpr int EmergencyChannel = 0xCFC2;
constexpr int EmergencyFlags = 0xCFC3;       // bit 7 emergency text, bit 6 channel assigned
constexpr unsigned EmergencyAssignedBit = 6;
constexpr int KeyOption = 0xCFD6;            // repeat cycle of the emergency key
constexpr int AliasCount = 0xD1CF;           // number of MDC aliases in use: the last two bytes
constexpr int AliasSlots = 100;

// Highest frequency a channel may hold, in Hz.
constexpr int32_t MaxFrequency = 799'999'950;

// Settings edited as numbers, texts and codes.
constexpr int UserPassword = 0xB99E;        // 4 digits, one per nibble
constexpr int DealerPasscode = 0xB9A0;      // 6 digits, one per nibble
constexpr int SpToneGroup = 0xB9BB;         // the 5-tone repeat digit
constexpr int SpToneRepeat = 0xB9BC;
constexpr int SpToneLink2 = 0xB9BD;
constexpr int ScanTimerFast = 0xB9C6;       // thousandths of a second
constexpr int DtmfTimer = 0xB9CF;           // hundredths of a second
constexpr int AutoResetTimerA = 0xB9DE;     // seconds, 0 off
constexpr int IgnitionTimer = 0xB9E5;       // 30 s units
constexpr int PowerSaveTimer1 = 0xB9E6;     // tenths of a second
constexpr int TotReset = 0xB9EB;            // seconds, 0 off
constexpr int MskMdcSelfId = 0xBA04;        // big-endian word
constexpr int AutoKeyLockTimer = 0xBA16;    // big-endian word, seconds, 0 off
constexpr int UserTonePeriods = 0xBACA;     // one byte per user tone, thousandths of a second
constexpr int LastUserTonePeriod = 0xBAE5;  // the last user tone's period lies apart
constexpr int MskOwnId = 0xBFC8;            // big-endian word
constexpr int MskIndividualCount = 0xC052;  // big-endian word: individual addresses
constexpr int MskCommonAddress = 0xC054;    // big-endian word
constexpr int MskKillerAddress = 0xC056;    // big-endian word
constexpr int MskTimingNA = 0xC1A0;
constexpr int MskStatusFixBaseId = 0xC1B8;  // big-endian word
constexpr int MskGpsFixBaseId = 0xC1BA;     // big-endian word
constexpr int DigCheckTimer = 0xC918;       // big-endian word, thousandths of a second
constexpr int MdcEmergencyDisplay = 0xCA8F; // of system 0, 5 s units
constexpr int ShakeTimer = 0xCFD8;          // half seconds x 5

// Settings chosen from selection lists.
constexpr int SensorLevels = 0x028D;       // bits 1-0 stationary, bits 3-2 motion sensitivity
constexpr int BacklightSetting = 0x028E;   // bits 3-0
constexpr int PowerSaveSetting = 0x028F;   // bits 1-0
constexpr int SerialSpeed = 0xB9BE;        // bits 3-0
constexpr int KeyFlags = 0xBA00;           // bit 3 ten-key high bit, bit 2 smart-ring hundreds flag
constexpr int SmartRingBeep = 0xBA03;      // bits 3-0
constexpr int MskEncoderSettings = 0xC1C3; // bit 7 PTT call
constexpr int MskDecoderSettings = 0xC1C5; // bits 5-4 ANI display
constexpr int TimeOutSettings = 0xC929;    // bit 7 time-out timer, bits 3-2 and 1-0 lockouts
constexpr int StunType = 0xCA7E;           // bits 3-0
constexpr int ShiftedKeyFunctions = 0x9430;  // the shifted function of each key
constexpr int MdcOnByte = 10;              // in each MDC system: bit 7 MDC on
constexpr int MdcEmergencyByte = 20;       // in each MDC system: bits 7 and 6 emergency receive, transmit

} // namespace MemMap

// The radio's list pool: its header words in the radio region and the working copy of its
// directory.
namespace pool {

constexpr int Base = 0x0300;           // the pool starts here; block addresses are relative to it
constexpr int Limit = 15743;           // no block may end beyond this offset
constexpr int UsedLimit = 15231;       // most the used-size word may say
constexpr int RadioEnd = MemMap::RadioRegionSize;

constexpr int FixedEnd = 0x0210;       // offset just after block 40
constexpr int PoolEnd = 0x0212;        // offset just after the signature
constexpr int BaseWord = 0x0214;
constexpr int UsedSize = 0x0216;
constexpr int DirMarker = 0x0220;      // bytes 0x00, 0x01 when a directory is present
constexpr int DirStride = 0x0222;
constexpr int DirCount = 0x0224;
constexpr int DirOffset = 0x0226;

constexpr int WorkDirectory = 0xCFE5;  // working copy of the directory
constexpr int MaxEntries = 49;
constexpr int EntrySize = 10;

constexpr char Signature[8] = {'Q', 'U', 'I', 'B', ' ', 'I', 'n', 'c'};

} // namespace pool
