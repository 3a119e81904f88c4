/*
 * Checks a bounded list of recent file paths. AddFront puts a path on top and AddBack appends one;
 * each first drops an entry equal to it ignoring letter case, then trims to the capacity given to
 * the constructor. DisplayName shortens an entry relative to a folder.
 */
#include <gtest/gtest.h>

#include "core/cmcRecent.h"

namespace {

// Reads the list front to back through Count and Path, so each test can compare the whole order in
// one expectation.
std::vector<std::string> Entries(const cmcRecent& list)
{
    std::vector<std::string> entries;
    for (int i = 0; i < list.Count(); ++i)
        entries.push_back(list.Path(i));
    return entries;
}

using Paths = std::vector<std::string>;

} // namespace

TEST(Recent, AddFrontMovesAnEqualPathToTheTopAndDropsTheOldest)
{
    cmcRecent list(3);
    list.AddFront("/f/a.icf");
    list.AddFront("/f/b.icf");
    list.AddFront("/f/c.icf");
    list.AddFront("/F/A.ICF"); // the same file in another letter case
    // The old lower-case entry is gone and the new spelling sits on top, while capacity 3 stays
    // full.
    EXPECT_EQ(Entries(list), (Paths{"/F/A.ICF", "/f/c.icf", "/f/b.icf"}));
    list.AddFront("/f/d.icf");
    EXPECT_EQ(Entries(list), (Paths{"/f/d.icf", "/F/A.ICF", "/f/c.icf"}));
}

TEST(Recent, AddBackReadsTheStoredListWithItsEmptyValues)
{
    cmcRecent list(10);
    for (const char* stored : {"/f/a.icf", "/f/b.icf", "", "", "", "", "", "", "", ""})
        list.AddBack(stored);
    // The eight empty values collapse into one, because each later empty string equals the kept
    // one, so the count is 3, not 10.
    EXPECT_EQ(Entries(list), (Paths{"/f/a.icf", "/f/b.icf", ""}));
    list.AddBack("/f/A.icf");
    // The path equal ignoring case removes /f/a.icf from the front, and the new spelling goes to
    // the back.
    EXPECT_EQ(Entries(list), (Paths{"/f/b.icf", "", "/f/A.icf"}));
}

TEST(Recent, CapacityBoundsBothEnds)
{
    cmcRecent full(2);
    full.AddBack("a");
    full.AddBack("b");
    full.AddBack("c"); // appended past the capacity: trimmed off again
    EXPECT_EQ(Entries(full), (Paths{"a", "b"}));
    cmcRecent none(0);
    none.AddFront("a");
    EXPECT_EQ(none.Count(), 0);
    full.Clear();
    EXPECT_EQ(full.Count(), 0);
    // Path on an index past the end yields an empty string instead of failing.
    EXPECT_EQ(full.Path(0), "");
}

TEST(Recent, DisplayNameShortensEntriesOfTheGivenFolder)
{
    cmcRecent list(10);
    for (const char* path : {"/data/Clones/radio & co.icf", "/other/x.icf", "noslash.icf", "/top.icf"})
        list.AddBack(path);
    struct Case {
        const char* name;
        int index;
        const char* folder;
        const char* expected;
    } cases[] = {
        {"in the folder", 0, "/data/Clones", "radio & co.icf"},
        {"folder with trailing slash", 0, "/data/Clones/", "radio & co.icf"},
        {"folder in another case", 0, "/DATA/clones", "radio & co.icf"},
        {"parent folder", 0, "/data", "/data/Clones/radio & co.icf"},
        {"other folder", 1, "/data/Clones", "/other/x.icf"},
        {"no folder at all", 2, "", "noslash.icf"},
        {"file at the root", 3, "/", "top.icf"},
        {"past the end", 4, "/data/Clones", ""},
        {"negative index", -1, "/data/Clones", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only a folder equal to the entry's own directory is stripped, ignoring case and one
        // trailing slash. A parent folder leaves the full path, and indexes outside 0 to 3 give an
        // empty name.
        EXPECT_EQ(list.DisplayName(c.index, c.folder), c.expected);
    }
}
