#pragma once
// Comma-separated values as spreadsheets write and read them (RFC 4180): a field is quoted when
// it holds the delimiter, a quote or a line break, quotes inside doubled, records ended by CRLF.
// Reading takes CRLF or LF, a leading UTF-8 byte-order mark, and finds the delimiter (comma,
// semicolon or tab) from the first record.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using CsvRecord = std::vector<std::string>;

inline constexpr char CsvComma = ',';
inline constexpr char CsvSemicolon = ';';
inline constexpr char CsvTab = '\t';
inline constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

// The records as text, each ended by CRLF.
std::string WriteCsv(const std::vector<CsvRecord>& records, char delimiter);

struct CsvTable {
    std::vector<CsvRecord> records;
    char delimiter = CsvComma;
    // The line (from 1) where a quoted field is left open or a quote stands where none may;
    // nothing when the text is sound. The records before it are kept.
    std::optional<std::size_t> faultLine;
};

// The delimiter of the first record outside quotes: the one of comma, semicolon and tab it
// holds most often, a comma when it holds none.
char DetectDelimiter(std::string_view text);

// Reads `text` with its own delimiter, the byte-order mark skipped. Empty lines are no records.
CsvTable ReadCsv(std::string_view text);
// The same with the delimiter given.
CsvTable ReadCsv(std::string_view text, char delimiter);
