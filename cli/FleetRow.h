#pragma once
// One radio's line of a fleet run, as the report and the summary hold it. Texts are UTF-8.
#include <string>
#include <vector>

enum class RadioOutcome {
    Running,
    Written,     // the write succeeded (and its read-back, when asked for)
    Read,        // read and saved
    Failed,      // not written or not read; a write may have been cut off half-way
    NotVerified, // written, but the read-back failed or did not reach every written byte
};

struct FleetRow {
    std::string port;   // as the command line gave it
    std::string device; // the device path it leads to
    std::string model;  // from the radio's information record, once it answered
    std::string serial;
    RadioOutcome outcome = RadioOutcome::Running;
    bool verified = false;
    std::string backup; // the backup file of the radio's memory taken before the write
    double seconds = 0;
    std::string message;
};

// The word of the report's result column.
const char* OutcomeWord(RadioOutcome outcome);

// True when every row ended well.
bool AllSucceeded(const std::vector<FleetRow>& rows);
