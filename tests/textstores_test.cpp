/*
 * Checks how the text stores open. A saved language outside 0..count-1, including a negative one
 * or an empty list, falls back to 0. The shipped overlays open with at least one language and
 * readable lines. A missing index stops the program with a fatal message, which MessageCapture
 * collects.
 */
#include <gtest/gtest.h>

#include "core/TextStores.h"
#include "overlay/cmcGTex.h"
#include "support/MessageCapture.h"
#include "support/TestOverlay.h"

TEST(TextStores, SavedLanguageOutsideTheListSelectsTheFirst)
{
    struct Case {
        int saved, count, expected;
    } cases[] = {{0, 1, 0}, {1, 2, 1}, {2, 2, 0}, {300, 2, 0}, {-1, 2, 0}, {-5, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        EXPECT_EQ(EffectiveLanguage(c.saved, c.count), c.expected);
    }
}

TEST(TextStores, OpensTheShippedOverlays)
{
    MessageCapture messages;
    cmcGTex index;
    cmcGTex lang;
    cmcHelpGTex help;
    std::string dir = BuiltDataPath("");
    EXPECT_EQ(OpenTextStores(index, lang, help, 7, dir), 0);
    EXPECT_GE(LanguageCount(index), 1);
    EXPECT_FALSE(lang.Line("GI_Sys_AppTitle").empty());
    EXPECT_FALSE(help.Line("Contents").empty());
    EXPECT_TRUE(messages.fatals.empty());
}

TEST(TextStores, MissingIndexIsFatal)
{
    MessageCapture messages;
    cmcGTex index;
    cmcGTex lang;
    cmcHelpGTex help;
    // The folder does not exist, so OpenTextStores reports the missing language index and throws
    // FatalStopped.
    EXPECT_THROW(OpenTextStores(index, lang, help, 0, "/nonexistent/"), FatalStopped);
    EXPECT_EQ(messages.fatals.back(), "GTEX Error !\nThe index 'GI_Sys_Language' was not found.");
}
