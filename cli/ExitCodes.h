#pragma once
// Exit status of the clone tool: 0 on success, else the result code of what failed: a clone
// result code (2 ... 17) or a clone file result code (1 ... 9), whose message says which it is.
// Failures that have no result code take numbers above both ranges.
#include "core/CloneCommands.h"

namespace exitcode {
constexpr int Ok = 0;
constexpr int Usage = 64;          // bad command line
constexpr int Cancelled = 65;      // a confirmation or the password was not given
constexpr int Refused = 66;        // the data cannot be written (the message says why)
constexpr int VerifyMismatch = 67; // the radio holds other bytes than were written
constexpr int PortMissing = 68;    // the port named does not exist
} // namespace exitcode

// The exit status of a command's final code.
inline int ExitStatus(int result)
{
    switch (result) {
    case clonecmd::Cancelled:
        return exitcode::Cancelled;
    case clonecmd::Refused:
        return exitcode::Refused;
    case clonecmd::VerifyMismatch:
        return exitcode::VerifyMismatch;
    default:
        return result;
    }
}
