/*
 * AcceptsReadWritePassword takes an entry and its confirmation. The cases accept both empty, or
 * the same text of at most 16 characters. They reject a mismatch, one side empty, spaces only, a
 * byte above 0x7F and a control character.
 */
#include <gtest/gtest.h>

#include "sheets/ReadWritePassword.h"

TEST(ReadWritePassword, AcceptsNoPasswordOrTheSameStorableTextOfUpTo16Characters)
{
    struct Case {
        const char* name;
        std::string entry;
        std::string confirmation;
        bool accepted;
    } cases[] = {
        {"both empty: no password", "", "", true},
        {"the same text", "secret", "secret", true},
        {"16 characters", "0123456789ABCDEF", "0123456789ABCDEF", true},
        {"17 characters", "0123456789ABCDEFG", "0123456789ABCDEFG", false},
        {"different texts", "secret", "secreT", false},
        {"one empty", "secret", "", false},
        {"only spaces", "   ", "   ", false},
        {"spaces inside", " a b ", " a b ", true},
        {"a character the image cannot hold", "caf\xE9", "caf\xE9", false},
        {"a control character", "a\tb", "a\tb", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AcceptsReadWritePassword(c.entry, c.confirmation), c.accepted);
    }
}
