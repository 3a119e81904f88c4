#include <gtest/gtest.h>

#include "base/MessageBox.h"

// With no sink installed nobody can answer, so a question must never come back as a yes.
TEST(ConsoleMessages, QuestionsAnswerWithTheChoiceThatChangesNothing)
{
    SetMessageSink(nullptr);
    struct Case {
        const char* name;
        unsigned flags;
        int answer;
    } cases[] = {
        {"ok", mb::Ok | mb::IconInformation, mb::IdOk},
        {"ok cancel", mb::OkCancel | mb::IconExclamation, mb::IdCancel},
        {"yes no", mb::YesNo | mb::IconQuestion, mb::IdNo},
        {"yes no cancel", mb::YesNoCancel | mb::IconQuestion, mb::IdCancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShowMessage("Write the radio?", "Title", c.flags), c.answer);
    }
}
