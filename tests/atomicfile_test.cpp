// Replacing a file whole: the new content or, on any failure, the old one byte for byte, and
// never a temporary file left beside it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/AtomicFile.h"
#include "support/FileFaults.h"
#include "support/TempFolder.h"

namespace {

// The names are sorted so that comparisons don't depend on directory order, and a temporary file
// left behind shows up as an extra name.
std::vector<std::string> Names(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Only the permission bits are kept. If `stat` fails, `st` stays zeroed, so a missing file reads
// as mode 0.
mode_t Mode(const std::string& path)
{
    struct stat st {};
    stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

// The second content is longer than the first, so any old bytes left past the new end would show.
// The mode set between the two writes must survive the replacement.
TEST(ReplaceFile, NewContentWholeWithThePermissionsTheFileHad)
{
    TempFolder folder;
    const std::string path = folder / "radio.icf";
    ASSERT_EQ(ReplaceFile(path, "first"), FileReplace::Ok);
    EXPECT_EQ(ReadWholeFile(path), "first");
    chmod(path.c_str(), 0640);

    ASSERT_EQ(ReplaceFile(path, "second, longer"), FileReplace::Ok);
    EXPECT_EQ(ReadWholeFile(path), "second, longer");
    EXPECT_EQ(Mode(path), 0640u);
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"radio.icf"});
}

TEST(ReplaceFile, ALinkKeepsPointingAtTheReplacedFile)
{
    TempFolder folder;
    const std::string target = folder / "fleet.icf";
    std::ofstream(target) << "old";
    // The link holds the target's full path. Writing through it must change the target and leave
    // the link itself a link rather than a plain file.
    std::filesystem::create_symlink(target, folder / "link.icf");

    ASSERT_EQ(ReplaceFile(folder / "link.icf", "new"), FileReplace::Ok);
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.icf"));
    EXPECT_EQ(ReadWholeFile(target), "new");
}

// A device keeps no content to protect, and must never become a plain file.
TEST(ReplaceFile, ADeviceIsWrittenNotReplaced)
{
    EXPECT_EQ(ReplaceFile("/dev/null", "text"), FileReplace::Ok);
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
    EXPECT_TRUE(CanReplaceFile("/dev/null"));
    // Every write to /dev/full fails, so a device's write error must come back as `WriteFailed`
    // and not as `Ok`.
    if (std::filesystem::exists("/dev/full")) {
        EXPECT_EQ(ReplaceFile("/dev/full", "text"), FileReplace::WriteFailed);
    }
}

TEST(ReplaceFile, PathsThatCannotBeAFileAreRefusedWithNothingCreated)
{
    TempFolder folder;
    std::filesystem::create_directory(folder / "sub");
    // These are a directory and a file under a folder that doesn't exist. Neither can become the
    // file, and neither may leave anything behind.
    for (const std::string& path : {folder / "sub", folder / "missing/radio.icf"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(ReplaceFile(path, "text"), FileReplace::CannotCreate);
        EXPECT_FALSE(CanReplaceFile(path));
    }
    // Only the directory made above remains, and it is still empty.
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"sub"});
    EXPECT_TRUE(Names(folder / "sub").empty());
}

TEST(CanReplaceFile, TriesWithoutTouchingTheFile)
{
    TempFolder folder;
    const std::string existing = folder / "radio.icf";
    std::ofstream(existing) << "keep";
    // The write time taken here must be unchanged after the check, so the check may neither write
    // nor truncate the existing file.
    const auto written = std::filesystem::last_write_time(existing);

    EXPECT_TRUE(CanReplaceFile(existing));
    EXPECT_TRUE(CanReplaceFile(folder / "new.icf"));
    EXPECT_EQ(ReadWholeFile(existing), "keep");
    EXPECT_EQ(std::filesystem::last_write_time(existing), written);
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"radio.icf"});
}

// The disk fills half-way: a file size limit in a child process makes the write fail there.
TEST(ReplaceFile, AWriteThatFailsPartWayLeavesTheOldFile)
{
    TempFolder folder;
    const std::string path = folder / "radio.icf";
    const std::string old(80000, 'o');
    std::ofstream(path, std::ios::binary) << old;

    // The child may grow a file to only 40000 of the 80000 new bytes, so the write stops half-way.
    // The enum result crosses back from the child as an int.
    const int result = RunWithFileSizeLimit(old.size() / 2, [&] {
        return static_cast<int>(ReplaceFile(path, std::string(old.size(), 'n')));
    });
    EXPECT_EQ(result, static_cast<int>(FileReplace::WriteFailed));
    EXPECT_TRUE(ReadWholeFile(path) == old) << "the old file is left byte for byte";
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"radio.icf"});
}

} // namespace
