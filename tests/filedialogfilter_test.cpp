/*
 * Checks that DialogFilterFromOverlay turns bar-separated description and pattern pairs into one
 * entry per pair, joined by ";;". Patterns split by ';' become a space-separated list in
 * parentheses, and parentheses already present in the description are kept as they are.
 */
#include "core/FileDialogFilter.h"

#include <gtest/gtest.h>

namespace {

TEST(FileDialogFilter, ClassicFiltersBecomeOneLinePerFilter)
{
    struct Case {
        const char* name;
        const char* overlay;
        const char* filter;
    };
    const Case cases[] = {
        {"patterns shown already", "Clone files (*.icf)|*.icf|All files (*.*)|*.*",
         "Clone files (*.icf);;All files (*.*)"},
        {"patterns added to a bare description", "Clone files|*.icf", "Clone files (*.icf)"},
        {"several patterns", "Clone files|*.icf;*.ICF|All|*", "Clone files (*.icf *.ICF);;All (*)"},
        {"a trailing bar", "Clone files (*.icf)|*.icf|", "Clone files (*.icf)"},
        {"no pattern", "Clone files", "Clone files"},
        {"empty", "", ""},
        {"a pattern without description", "|*.icf", "(*.icf)"},
    };
    // For example, "Clone files|*.icf;*.ICF|All|*" becomes "Clone files (*.icf *.ICF);;All (*)".
    for (const Case& c : cases)
        EXPECT_EQ(DialogFilterFromOverlay(c.overlay), c.filter) << c.name;
}

} // namespace
