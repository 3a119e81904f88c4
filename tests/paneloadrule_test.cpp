// When the help pane loads: a docked pane only for a new page or another help, a floating one
// every time, never while printing, and never for the one request the skip flag swallows.
#include <gtest/gtest.h>

#include "help/PaneLoadRule.h"

namespace {

constexpr bool Docked = true;
constexpr bool Floating = false;
constexpr char EnglishHelp[] = "/opt/rt/help/en/index.htm";
constexpr char GermanHelp[] = "/opt/rt/help/de/index.htm";

class PaneLoadRuleTest : public ::testing::Test {
protected:
    bool Request(const char* page, bool docked, bool printing = false, bool channelWindowActive = false)
    {
        state.currentPage = page;
        return rule.Request(state, helpFile, printing, docked, channelWindowActive);
    }

    std::string helpFile = EnglishHelp;
    HelpState state;
    PaneLoadRule rule;
};

TEST_F(PaneLoadRuleTest, ADockedPaneLoadsOnlyANewPage)
{
    EXPECT_TRUE(Request("common.htm#timers", Docked));
    EXPECT_FALSE(Request("common.htm#timers", Docked));
    EXPECT_TRUE(Request("common.htm#battery", Docked));
    EXPECT_EQ(rule.PageShown(), "common.htm#battery");
}

// A change of language changes the help: a docked pane shows the same page in the new help.
TEST_F(PaneLoadRuleTest, ADockedPaneLoadsTheSamePageOfAnotherHelp)
{
    EXPECT_TRUE(Request("common.htm#timers", Docked));
    helpFile = GermanHelp;
    EXPECT_TRUE(Request("common.htm#timers", Docked));
    EXPECT_FALSE(Request("common.htm#timers", Docked));
}

TEST_F(PaneLoadRuleTest, AFloatingPaneLoadsEveryTime)
{
    EXPECT_TRUE(Request("common.htm", Floating));
    EXPECT_TRUE(Request("common.htm", Floating));
    // The first request after docking still loads: the pane was floating at the last load.
    EXPECT_TRUE(Request("common.htm", Docked));
    EXPECT_FALSE(Request("common.htm", Docked));
}

TEST_F(PaneLoadRuleTest, NothingLoadsWhilePrintingAndTheNextRequestCatchesUp)
{
    EXPECT_TRUE(Request("common.htm", Docked));
    EXPECT_FALSE(Request("scan.htm", Docked, true));
    EXPECT_EQ(state.mainWindowPage, "common.htm");
    EXPECT_TRUE(Request("scan.htm", Docked));
}

TEST_F(PaneLoadRuleTest, TheSkipFlagSwallowsOneRequest)
{
    state.skipNextLoad = true;
    EXPECT_FALSE(Request("common.htm", Floating));
    EXPECT_FALSE(state.skipNextLoad);
    EXPECT_TRUE(Request("common.htm", Floating));
}

TEST_F(PaneLoadRuleTest, PagesOfTheChannelWindowDoNotBecomeTheMainWindowsPage)
{
    EXPECT_TRUE(Request("common.htm", Floating));
    EXPECT_TRUE(Request("channels.htm#col-name", Floating, false, true));
    EXPECT_EQ(state.mainWindowPage, "common.htm");
}

// After a link the pane shows another page: coming back to a cell of the page it left must load
// that page again, also in a docked pane.
TEST_F(PaneLoadRuleTest, AFollowedLinkIsThePageShown)
{
    EXPECT_TRUE(Request("common.htm#timers", Docked));
    rule.Shown(state, "task-write.htm");
    EXPECT_EQ(state.currentPage, "task-write.htm");
    EXPECT_TRUE(Request("common.htm#timers", Docked));
}

} // namespace
