#pragma once
// Fields of the 78-byte information record a radio reports in the information exchange, as
// the controller and the information sheet read them.
#include <cstdint>
#include <string>

namespace inforecord {

constexpr int Length = 78;
constexpr int RevisionOffset = 34;
constexpr int MapRevisionOffset = 35;
constexpr int SerialOffset = 37;
constexpr int FlagsOffset = 53;
constexpr int ModelFlagsOffset = 54;
constexpr int StunKillOffset = 57;
constexpr int LastAddressOffset = 62;
constexpr int ChecksumOffset = 66;
constexpr int Comment1Offset = 2;
constexpr int Comment2Offset = 18;
constexpr int CommentLength = 16;

} // namespace inforecord

// The record is `length` bytes, 78 of them with 78 as the first.
bool IsInfoRecord(const uint8_t* record, int length);

// The 12 serial-number characters read as 4, 2 and 6 hex digits and shown as "%04d%02d%07ld";
// a single blank when one of the 12 is not a hex digit. Nothing past the field is read.
std::string InfoSerialText(const uint8_t* record);

// Revision byte as "high nibble.low nibble".
std::string InfoRevisionText(const uint8_t* record);

// The last address the radio reports (4 hex digits, either case, any other character counting
// as 0), rounded down to a multiple of 16, plus 15: where a read ends.
int32_t InfoReadEnd(const uint8_t* record);

// The checksum's 4 hex digits as "$%04X".
std::string InfoChecksumText(const uint8_t* record);

// Line of "GI_AppInd_Model" for the model flags; 5 means a blank.
int InfoModelIndex(const uint8_t* record);

// The model's name from the language store; empty for the blank model.
std::string InfoModelText(const uint8_t* record);
// Comment 1 or 2: printable characters, others as spaces, trailing spaces dropped.
std::string InfoCommentText(const uint8_t* record, int comment);
// E.g. "DTMF Stun" from the language store; empty when the radio has none.
std::string InfoStunKillText(const uint8_t* record);
bool InfoOverVoltage(const uint8_t* record);
// A clone password protects the radio.
bool InfoLocked(const uint8_t* record);
