#pragma once
// The one version number of the program, the tool and the package: the build's project version.
#include <string>

// Such as "0.1.0".
const char* ProgramVersion();
// The text with its first "%s" replaced by the version; overlay texts carry the "%s" where the
// version goes (the About box, the printed page frame).
std::string WithProgramVersion(std::string text);
