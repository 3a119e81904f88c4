// The one message function of the flows: each kind of result shows the overlay's text with its
// icon under the program's title, and a result that is no failure shows nothing.
#include <gtest/gtest.h>

#include <string>

#include "base/MessageBox.h"
#include "clone/CloneResultCodes.h"
#include "clonefile/IcfResult.h"
#include "core/ResultMessage.h"
#include "support/MessageCapture.h"
#include "overlay/cmcGTex.h"
#include "support/TestOverlay.h"

namespace {

TEST(ResultMessage, EachKindShowsItsOverlayTextAndIcon)
{
    ScopedLanguage language;
    cmcGTex& lang = language.store();
    struct Case {
        const char* name;
        OpResult result;
        std::string firstLine; // what the text starts with
        unsigned icon;
    };
    // The port headline holds a %d placeholder; the expected start is the text before it, then the
    // port number 7 and a space, so the shown text must have the port filled in.
    const std::string portHead = lang.Line("GI_Mess_CloneErr_Head", clonecode::PortNotOpened);
    const Case cases[] = {
        {"clone link, with its port", OpResult::CloneLink(clonecode::PortNotOpened, 7),
         portHead.substr(0, portHead.find("%d")) + "7 ", mb::IconStop},
        {"clone link, no response", OpResult::CloneLink(clonecode::NoResponse, 1),
         lang.Line("GI_Mess_CloneErr_Head", clonecode::NoResponse), mb::IconStop},
        {"clone file", OpResult::CloneFile(icf::Coverage), lang.Line("GI_Mess_FileErr_Headline", 0),
         mb::IconExclamation},
        {"refused", OpResult::Refused("GI_AppMess_ChErr_Overflow"), lang.Body("GI_AppMess_ChErr_Overflow"),
         mb::IconStop},
        {"succeeded", OpResult::Succeeded("GI_Mess_CloneWrite_Succeeded"),
         lang.Body("GI_Mess_CloneWrite_Succeeded"), mb::IconInformation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageCapture messages;
        ShowResult(c.result);
        ASSERT_EQ(messages.shown.size(), 1u);
        // An empty prefix would make starts_with pass for any text, so each expected first line
        // must be non-empty.
        EXPECT_FALSE(c.firstLine.empty());
        EXPECT_TRUE(messages.shown[0].text.starts_with(c.firstLine)) << messages.shown[0].text;
        EXPECT_EQ(messages.shown[0].flags, c.icon);
        // Every kind uses the program's title line as the caption, whatever the icon.
        EXPECT_EQ(messages.shown[0].caption, lang.Line("GI_Sys_AppTitle", 0));
    }
    // Beyond its headline, a clone file result's text also carries the line for its particular
    // code, here the coverage line.
    EXPECT_NE(ResultText(OpResult::CloneFile(icf::Coverage)).find(lang.Line("GI_Mess_FileErr_Coverage", 0)),
              std::string::npos);
}

TEST(ResultMessage, NoFailureShowsNothing)
{
    ScopedLanguage language;
    MessageCapture messages;
    // A clone link success, a clone file Ok and an unknown clone file code such as 99 are all
    // treated as no failure, so none of them opens a message box.
    ShowResult(OpResult::CloneLink(clonecode::Success, 1));
    ShowResult(OpResult::CloneFile(icf::Ok));
    ShowResult(OpResult::CloneFile(99)); // no clone file code
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
