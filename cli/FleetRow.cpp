/*
 * Gives each outcome its report word and decides whether a whole run succeeded.
 */
#include "cli/FleetRow.h"

#include <algorithm>

const char* OutcomeWord(RadioOutcome outcome)
{
    switch (outcome) {
    case RadioOutcome::Running: return "running";
    case RadioOutcome::Written: return "written";
    case RadioOutcome::Read: return "read";
    case RadioOutcome::Failed: return "failed";
    case RadioOutcome::NotVerified: return "not verified";
    }
    // Reached only for a value outside the enumeration.
    return "";
}

bool AllSucceeded(const std::vector<FleetRow>& rows)
{
    // NotVerified and Running rows fail this check, and an empty list passes it.
    return std::ranges::all_of(rows, [](const FleetRow& row) {
        return row.outcome == RadioOutcome::Written || row.outcome == RadioOutcome::Read;
    });
}
