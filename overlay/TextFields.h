#pragma once
// Tab-separated fields inside an overlay line. Overlay texts are single-byte Windows-1252, so
// every tab byte is a separator.
#include <optional>
#include <string>

// Field k (from 0) of the line, or nothing when the line has fewer fields; an empty field is
// an empty text.
std::optional<std::string> TextField(const std::string& line, int k, char separator = '\t');
