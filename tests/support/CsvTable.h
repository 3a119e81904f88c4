#pragma once
// A strict reader of comma-separated values (RFC 4180): fields quoted when they hold commas,
// quotes or line breaks, quotes doubled inside, records ended by CRLF or LF.
#include <optional>
#include <string>
#include <vector>

using CsvRecords = std::vector<std::vector<std::string>>;

// The records of `text`; nothing when it is no valid CSV (a stray or unclosed quote).
std::optional<CsvRecords> ParseCsv(const std::string& text);
