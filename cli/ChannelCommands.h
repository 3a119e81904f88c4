#pragma once
// The channel table commands of the clone tool: `export` writes the channels of a clone file as
// a spreadsheet table, `import` puts such a table into a clone file and saves the result. The
// language store is open. Each returns the exit status.
#include <string>

#include "cli/CliOptions.h"

int RunExport(const CliOptions& options, const std::string& programDir);
// Prints every problem on the standard error stream; with an error nothing is written
// (exitcode::ImportRefused).
int RunImport(const CliOptions& options, const std::string& programDir);
