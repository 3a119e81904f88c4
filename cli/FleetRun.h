#pragma once
// Several radios at once from the command line: one clone session per port, all in the tool's
// one loop, each ending on its own; a report row and a line for each, and a summary.
#include <string>

#include "cli/CliOptions.h"

// `read` and `write` on the ports of the options; the language store is open. Every port, the
// file, the folder and the report are checked, and a write's questions asked, before any radio
// is. The exit status is 0 when every radio succeeded, else exitcode::FleetIncomplete.
int RunFleet(const CliOptions& options, const std::string& programDir);
