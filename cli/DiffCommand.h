#pragma once
// "diff A B": two clone files compared setting by setting, one line per difference or a JSON
// array. Exit status 0 when the images are the same, 1 when they differ (images of two model
// variants always differ), and the clone file status of a file that cannot be used.
#include <string>
#include <vector>

#include "cli/CliOptions.h"
#include "core/ImageComparison.h"

// One object per row: page, section, row, column, before, after (UTF-8) and kind ("changed",
// "inserted", "deleted" or "bytes").
std::string DifferencesJson(const std::vector<DifferenceRow>& rows);

// The language store is open.
int RunDiff(const CliOptions& options, const std::string& programDir);
