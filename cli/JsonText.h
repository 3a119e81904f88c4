#pragma once
// JSON string literals for the tool's JSON output.
#include <string>

// `text` quoted, with quotes, backslashes and control characters escaped; other bytes as they are.
std::string JsonString(const std::string& text);
