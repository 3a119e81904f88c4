#pragma once
// What the program's command line asks before any window exists: the version or the usage,
// answered on the standard output so that scripts, packagers and users can ask without a
// display; otherwise the program starts (with the clone file given, if any).
#include <string>

enum class ProgramRequest { Start, Version, Usage };

// From the arguments after the program name: "--version", or "--help" / "-h", alone.
ProgramRequest EarlyRequest(int argc, const char* const* argv);

// "rt5064n 0.1.0"
std::string VersionLine();
// What the program takes on its command line.
std::string ProgramUsage();
