#pragma once
// Where the running program lives: its overlays and initial clone files sit beside it.
#include <string>

// The folder of the executable, with a trailing '/'.
std::string ProgramDirectory();
// The executable's file name without its folder (the caption of fatal stops).
std::string ExecutableFileName();
