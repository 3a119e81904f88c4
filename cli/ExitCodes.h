#pragma once
// Exit status of the clone tool: one number per kind of failure, none meaning two things. A
// comparison that found differences ends with 1.
// clone result keeps its own code (2 ... 17, 3 left out), a clone file result is 20 plus its
// code (21 ... 29), and failures that have neither take the numbers from 64 on. 3 is the
// status of a fatal stop (missing or damaged data of the tool).
#include "core/FlowResult.h"

namespace exitcode {
constexpr int Ok = 0;
constexpr int Differ = 1;            // diff: the images differ
constexpr int FileResultBase = 20;   // plus a clone file result code
constexpr int Usage = 64;            // bad command line
constexpr int Cancelled = 65;        // a confirmation or the password was not given
constexpr int Refused = 66;          // the data cannot be written; nothing was sent
constexpr int VerifyMismatch = 67;   // written, but the radio holds other bytes
constexpr int NotVerified = 68;      // written, but the read-back failed or did not reach it all
constexpr int FleetIncomplete = 69;  // several radios: not every one was written (or read) and verified
constexpr int Internal = 70;         // a final code the tool does not know: a fault of the tool
constexpr int TableUnwritten = 71;   // export: the channel table could not be written
constexpr int ImportRefused = 72;    // import: the table has errors; nothing was written
constexpr int TableUnreadable = 73;  // import: the channel table could not be read
} // namespace exitcode

// The exit status of a command's or a file flow's result.
int ExitStatus(const FlowResult& result);
// The exit status of the read-back after a successful write: any failure of the read-back
// leaves the data unverified.
int VerifyExitStatus(const FlowResult& result);
