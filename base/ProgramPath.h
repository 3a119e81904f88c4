#pragma once
// Where the running program lives, and the program directory that holds its overlays, initial
// clone files and icons: the installed data folder next to the executable's folder (bin/ and
// share/<name>/ of one prefix), else the executable's own folder (a build tree).
#include <string>

// The program directory, with a trailing '/'.
std::string ProgramDirectory();
// The program directory for an executable in `executableDir` (with a trailing '/'): its
// installed data folder when that folder exists, else `executableDir` itself.
std::string ProgramDirectoryFor(const std::string& executableDir);
// The executable's file name without its folder (the caption of fatal stops).
std::string ExecutableFileName();
