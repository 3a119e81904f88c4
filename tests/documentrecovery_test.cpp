// Unsaved changes kept in recovery files: written while the document has them (not more often
// than the interval), removed once it has none, found after a run that did not end normally,
// and never taken from a program that still runs.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/DocumentRecovery.h"
#include "core/RecoveryRecord.h"
#include "model/MemoryMap.h"
#include "support/TempFolder.h"

namespace {

// A record with a fixed time and model type 2, whose image is ImageSize copies of fill. Records
// with the same fill have equal images.
RecoveryRecord Document(char fill, std::string file = "/home/u/radio.icf")
{
    return {std::move(file), 1700000000, 2, std::string(MemMap::ImageSize, fill)};
}

std::string ReadWhole(const std::string& path)
{
    // Binary mode, so the bytes read are exactly the bytes on disk.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A run that kept unsaved changes and ended without removing them.
void LeaveCrashedRun(const std::string& folder)
{
    // The object is destroyed without Discard, so its file stays behind, and later runs may take
    // it as the tests below do.
    DocumentRecovery crashed(folder, "crashed");
    crashed.KeepNow(Document('k'), true);
}

bool Exists(const std::string& path)
{
    return std::filesystem::exists(path);
}

TEST(RecoveryRecord, RoundTripKeepsEveryByteAndTheFileItBelongsTo)
{
    RecoveryRecord record = Document('x', "/home/u/with space.icf");
    // A newline and a NUL at the two ends of the image show that the encoding keeps bytes that
    // could otherwise end a line or a string.
    record.image[0] = '\n';
    record.image[MemMap::ImageSize - 1] = '\0';
    const auto decoded = DecodeRecovery(EncodeRecovery(record));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->documentFile, record.documentFile);
    EXPECT_EQ(decoded->keptAt, record.keptAt);
    EXPECT_EQ(decoded->modelType, record.modelType);
    EXPECT_EQ(decoded->image, record.image);
}

TEST(RecoveryRecord, AnythingButAWholeRecoveryFileRestoresNothing)
{
    const std::string good = EncodeRecovery(Document('x'));
    RecoveryRecord badModel = Document('x');
    badModel.modelType = 6;
    struct Case {
        const char* name;
        std::string text;
    };
    // Each case is a whole file altered in one way; none of them may decode to a record.
    const Case cases[] = {
        {"empty", ""},
        {"cut off in the image", good.substr(0, good.size() - 1)},
        {"a byte too many", good + 'x'},
        {"another program's file", "something else\n" + good},
        {"model type out of range", EncodeRecovery(badModel)},
        {"time not a number", std::string(good).replace(good.find("time ") + 5, 1, "x")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(DecodeRecovery(c.text));
    }
}

TEST(DocumentRecovery, KeepsChangesAtMostEveryIntervalAndRemovesThemWhenNoneAreLeft)
{
    TempFolder home;
    DocumentRecovery recovery(home / "state", "run");
    const std::string path = recovery.Path();

    // The last argument is the time in milliseconds. With no unsaved changes, Follow writes
    // nothing at all.
    recovery.Follow(Document('a'), false, 0);
    EXPECT_FALSE(Exists(path)) << "nothing unsaved, nothing kept";

    recovery.Follow(Document('a'), true, 0);
    ASSERT_TRUE(Exists(path));
    EXPECT_EQ(DecodeRecovery(ReadWhole(path))->image, Document('a').image);
    // The kept file must be readable and writable by its owner only.
    struct stat st {};
    stat(path.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "unsaved documents are the user's alone";

    // At interval - 1 ms after the last keep the file is left as it was. At exactly the interval
    // the new image is written, so the bound is inclusive.
    recovery.Follow(Document('b'), true, DocumentRecovery::KeepIntervalMs - 1);
    EXPECT_EQ(DecodeRecovery(ReadWhole(path))->image, Document('a').image) << "too soon";
    recovery.Follow(Document('b'), true, DocumentRecovery::KeepIntervalMs);
    EXPECT_EQ(DecodeRecovery(ReadWhole(path))->image, Document('b').image);

    recovery.KeepNow(Document('c'), true);
    EXPECT_EQ(DecodeRecovery(ReadWhole(path))->image, Document('c').image) << "at the end, at once";

    // A document with nothing unsaved removes the file whatever the time.
    recovery.Follow(Document('c'), false, 10 * DocumentRecovery::KeepIntervalMs);
    EXPECT_FALSE(Exists(path)) << "saved: nothing to recover";
}

TEST(DocumentRecovery, ANormalEndLeavesNothingAndAKeptFileIsFoundByTheNextRun)
{
    TempFolder home;
    const std::string folder = home / "state";
    {
        DocumentRecovery ended(folder, "ended");
        ended.Follow(Document('a'), true, 0);
        // Discard removes the file, so a normal end leaves the folder empty.
        ended.Discard();
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    LeaveCrashedRun(folder);
    DocumentRecovery next(folder, "next");
    const auto left = next.TakeLeft();
    ASSERT_TRUE(left);
    // The file is named after the run that kept it, with ".recovery" appended, inside the folder.
    EXPECT_EQ(left->path, folder + "/crashed.recovery");
    EXPECT_EQ(left->record.image, Document('k').image);
    EXPECT_EQ(left->record.documentFile, "/home/u/radio.icf");
    // DropLeft deletes the taken file, so a declined recovery is never offered again.
    next.DropLeft();
    EXPECT_FALSE(Exists(left->path));
    EXPECT_FALSE(next.TakeLeft()) << "declined once, never offered again";
}

TEST(DocumentRecovery, AFileOfAProgramStillRunningIsNeverTaken)
{
    TempFolder home;
    const std::string folder = home / "state";
    DocumentRecovery running(folder, "running");
    // running stays alive for the whole test, so its file belongs to a program still running.
    running.KeepNow(Document('r'), true);

    DocumentRecovery second(folder, "second");
    EXPECT_FALSE(second.TakeLeft());
    EXPECT_TRUE(Exists(running.Path()));
}

TEST(DocumentRecovery, AFileTakenByOneProgramIsNotOfferedByAnother)
{
    TempFolder home;
    const std::string folder = home / "state";
    LeaveCrashedRun(folder);
    DocumentRecovery first(folder, "first");
    // The first run takes the file, so the second run must not be offered it too.
    ASSERT_TRUE(first.TakeLeft());
    DocumentRecovery second(folder, "second");
    EXPECT_FALSE(second.TakeLeft());
}

TEST(DocumentRecovery, AnUnreadableFileIsRemovedAndNotOffered)
{
    TempFolder home;
    const std::string folder = home / "state";
    std::filesystem::create_directories(folder);
    // A header and a file line with no image cannot decode, so TakeLeft deletes the file instead
    // of offering it.
    std::ofstream(folder + "/broken.recovery") << "rt5064n recovery 1\nfile x\n";
    DocumentRecovery next(folder, "next");
    EXPECT_FALSE(next.TakeLeft());
    EXPECT_FALSE(Exists(folder + "/broken.recovery"));
}

TEST(DocumentRecovery, TheFolderFollowsTheStateHome)
{
    // The environment is saved here and restored at the end, so later tests see it unchanged.
    const char* savedState = std::getenv("XDG_STATE_HOME");
    const std::string state = savedState ? savedState : "";
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("XDG_STATE_HOME", "/somewhere/state", 1);
    // An absolute XDG_STATE_HOME is used as it is, with the program's folder appended.
    EXPECT_EQ(RecoveryFolder(), "/somewhere/state/rt5064n");
    setenv("XDG_STATE_HOME", "relative", 1);
    setenv("HOME", "/home/u", 1);
    EXPECT_EQ(RecoveryFolder(), "/home/u/.local/state/rt5064n") << "a relative state folder counts as none";
    setenv("HOME", home.c_str(), 1);
    if (savedState)
        setenv("XDG_STATE_HOME", state.c_str(), 1);
    else
        unsetenv("XDG_STATE_HOME");
}

} // namespace
