#pragma once
// The report of a fleet run: one row per port, as CSV with a header line or as a JSON array of
// objects, and the summary line.
#include <string>
#include <vector>

#include "cli/FleetRow.h"

std::string FleetCsv(const std::vector<FleetRow>& rows);
std::string FleetJson(const std::vector<FleetRow>& rows);
// JSON when the file name ends in ".json", CSV otherwise.
std::string FleetReportText(const std::string& path, const std::vector<FleetRow>& rows);

// "8 radios: 6 written, 1 failed, 1 not verified" (a write) or "8 radios: 7 read, 1 failed".
std::string FleetSummary(const std::vector<FleetRow>& rows, bool write);
