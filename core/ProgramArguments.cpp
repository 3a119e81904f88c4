/*
 * Answers the command line before any window exists: EarlyRequest looks only at a lone argument,
 * and the other two functions supply the text printed for the version and usage requests.
 */
#include "core/ProgramArguments.h"

#include <string_view>

#include "base/ProgramVersion.h"

ProgramRequest EarlyRequest(int argc, const char* const* argv)
{
    // Any other argument count starts the program normally, so a file followed by "--version" is
    // not a version request.
    if (argc != 2)
        return ProgramRequest::Start;
    const std::string_view arg = argv[1];
    if (arg == "--version")
        return ProgramRequest::Version;
    if (arg == "--help" || arg == "-h")
        return ProgramRequest::Usage;
    return ProgramRequest::Start;
}

std::string VersionLine()
{
    return std::string("rt5064n ") + ProgramVersion();
}

std::string ProgramUsage()
{
    return "usage: rt5064n [FILE]\n"
           "       rt5064n --help\n"
           "       rt5064n --version\n"
           "Starts the RT5064N radio programmer; with FILE, opens that clone file (*.icf).\n"
           "The toolkit's own options (such as -platform NAME, -style NAME, -reverse) are taken too.\n"
           "rt5064n-clone reads and writes radios from the command line without a window;\n"
           "'man rt5064n' and 'man rt5064n-clone' describe both.\n";
}
