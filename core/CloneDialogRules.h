#pragma once
// What the clone password and port selection dialogs accept, shared by the program's dialogs
// and the command-line tool's prompts.
#include <optional>
#include <string>

namespace CloneDialogRules {

constexpr std::size_t MaxPassword = 16;
constexpr int MaxPortDigits = 4;
constexpr int FirstPort = 1;
constexpr int LastPort = 256;

// The key of the message that says why a clone password cannot be used; null when it can.
const char* ClonePasswordProblem(const std::string& password);
// The same for the read/write password the image gives the radio, typed twice: both empty (no
// password), or the same text that is not only spaces and that the image can hold (0x20-0x7E;
// anything else would be stored as a NUL and cut it short) and the cable can carry, since the
// radio would otherwise be locked by a password no one can send.
const char* ReadWritePasswordProblem(const std::string& entry, const std::string& confirmation);
// A port number typed as decimal text, surrounding spaces allowed; nothing outside 1-256.
std::optional<int> PortFromText(const std::string& text);
// The port of a selected list entry ("COM7", "7: name (device)"); nothing outside 1-256.
std::optional<int> PortFromListEntry(const std::string& entry);

} // namespace CloneDialogRules
