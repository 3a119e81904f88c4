// The program directory: the installed data folder of a prefix, else the executable's folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/ProgramPath.h"
#include "support/TempFolder.h"

namespace {

// What the folder next to the executable's holds, in the package's layout (bin/, share/rt5064n/).
enum class Share { None, Folder, File };

struct Case {
    const char* name;
    Share share;
    const char* expected; // relative to the prefix
};

const Case Cases[] = {
    {"build tree: the data beside the executable", Share::None, "bin/"},
    {"installed: the share folder", Share::Folder, "share/rt5064n/"},
    {"a file of that name is no data folder", Share::File, "bin/"},
};

} // namespace

TEST(ProgramPath, ProgramDirectoryForEachLayout)
{
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        TempFolder prefix;
        std::filesystem::create_directories(prefix / "bin");
        std::filesystem::create_directories(prefix / "share");
        if (c.share == Share::Folder)
            std::filesystem::create_directories(prefix / "share/rt5064n");
        if (c.share == Share::File)
            std::ofstream(prefix / "share/rt5064n") << "not a folder";

        EXPECT_EQ(ProgramDirectoryFor(prefix / "bin/"), prefix / c.expected);
    }
}
