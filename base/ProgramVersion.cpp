/*
 * Supplies the build's version string and splices it into the first "%s" of a text.
 */
#include "base/ProgramVersion.h"

const char* ProgramVersion()
{
    return RT_VERSION;
}

std::string WithProgramVersion(std::string text)
{
    if (const size_t at = text.find("%s"); at != std::string::npos)
        text.replace(at, 2, ProgramVersion());
    return text;
}
