#pragma once
// The lines of a clone file as text, without any file access. A file is a model line, a
// comment line, a map revision line and data lines, each ended by CR LF:
//   50640000
//   #Comment=text
//   #MapRev=7
//   0000 10 FFFF...   address (4 hex digits), byte count n (2), n bytes (2 each), no spaces
#include <cstdint>
#include <string>
#include <string_view>

namespace icf {

constexpr std::string_view LineEnd = "\r\n";
constexpr int BytesPerLine = 16;
// No line of a valid file is longer; the reader keeps at most this much of a line.
constexpr std::size_t MaxLineLength = 767;

// ---- writing ----
std::string ModelLine(int32_t modelCode, int32_t extraCode);
std::string CommentLine(std::string_view comment);
std::string MapRevisionLine(int32_t revision);
// One data line of count bytes (1 ... 255) for the given address.
std::string DataLine(int32_t address, const uint8_t* bytes, int count);

// ---- reading ----
// The line without a trailing CR (the LF is already gone); the last line of a file may
// have no line end at all.
std::string_view WithoutCarriageReturn(std::string_view line);

// Exactly eight decimal digits; the two groups of four are read as hexadecimal, because the
// codes are packed BCD.
bool ParseModelLine(std::string_view line, int32_t& modelCode, int32_t& extraCode);

bool IsRemarkLine(std::string_view line);
// A remark line that contains "MapRev=" anywhere sets the map revision.
bool IsMapRevisionLine(std::string_view line);
// The decimal number from the ninth character on, read like C's atol (leading blanks, a sign,
// digits up to the first non-digit, 0 when there is none) and held within 32 bits.
int32_t ParseMapRevision(std::string_view line);

struct ParsedData {
    int32_t address = 0;
    std::string bytes; // the count bytes of the line
};
// Syntax of a data line: 8 ... 516 hexadecimal digits of either case, and exactly as many as
// its count needs. The address is not checked here.
bool ParseDataLine(std::string_view line, ParsedData& data);

} // namespace icf
