// The help folder: page names lead to files inside it only, and a file shown comes back as a
// page name relative to the folder, whatever the path of the folder is.
#include <gtest/gtest.h>

#include "help/HelpFolder.h"

namespace {

const HelpFolder Help("/opt/rt/share/help/en/index.htm");

TEST(HelpFolder, NamesItsContentsPageAndFolder)
{
    EXPECT_EQ(Help.Folder(), "/opt/rt/share/help/en/");
    EXPECT_EQ(Help.ContentsPage(), "index.htm");
    EXPECT_EQ(Help.ContentsFile(), "/opt/rt/share/help/en/index.htm");
}

TEST(HelpFolder, PagesLeadToFilesInsideTheFolderOnly)
{
    const struct {
        const char* page;
        const char* file;
    } cases[] = {
        {"common.htm", "/opt/rt/share/help/en/common.htm"},
        {"common.htm#timers", "/opt/rt/share/help/en/common.htm"},
        {"tasks/read.htm", "/opt/rt/share/help/en/tasks/read.htm"},
        {"", ""},
        {"#timers", ""},
        {"/etc/passwd", ""},
        {"../de/common.htm", ""},
        {"tasks/../../x.htm", ""},
        {"..", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(Help.FileOf(c.page), c.file);
    }
}

// The page kept after a link is relative to the folder: a whole file path as the page name
// would lead nowhere at the next load.
TEST(HelpFolder, AFileShownComesBackRelativeToTheFolder)
{
    const struct {
        const char* path;
        const char* anchor;
        const char* page;
    } cases[] = {
        {"/opt/rt/share/help/en/common.htm", "", "common.htm"},
        {"/opt/rt/share/help/en/common.htm", "timers", "common.htm#timers"},
        {"/opt/rt/share/help/en/tasks/read.htm", "", "tasks/read.htm"},
        {"/opt/rt/share/help/en/", "", ""},
        {"/opt/rt/share/help/de/common.htm", "", ""},
        {"/opt/rt/share/help/en/../de/common.htm", "", ""},
        {"/opt/rt/share/help/english.htm", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string page = Help.PageOf(c.path, c.anchor);
        EXPECT_EQ(page, c.page);
        if (!page.empty()) {
            EXPECT_EQ(Help.FileOf(page), c.path);
        }
    }
}

TEST(HelpFolder, AnchorsComeAfterTheHash)
{
    EXPECT_EQ(AnchorOf("common.htm#timers"), "timers");
    EXPECT_EQ(AnchorOf("common.htm"), "");
    EXPECT_EQ(AnchorOf("common.htm#"), "");
}

} // namespace
