#pragma once
// The commands of the clone tool. Each returns the exit status; every failure has been shown
// through the message routine, results go to the standard output.
#include <string>

#include "cli/CliOptions.h"
#include "cli/PortChoice.h"
#include "core/DocumentSession.h"

// The ports present, a line each: number, name from the device tree, device path and stable
// by-id link. With `check` also the driver slots without a UART, under each port what stands
// in its way (or that it is ready), and a warning for each running service that takes serial
// cables, with its fix; the language store is open.
int RunPorts(bool check);

// The commands that talk to a radio on one port; the language store is open.
int RunInfo(const CliOptions& options, const PortChoice& port, const std::string& programDir);
int RunRead(const CliOptions& options, const PortChoice& port, const std::string& programDir);
int RunWrite(const CliOptions& options, const PortChoice& port, const std::string& programDir);

// Opens the clone file a write sends into the session's document: the exit status, 0 when the
// data may be sent.
int OpenWriteFile(DocumentSession& session, const std::string& file);

