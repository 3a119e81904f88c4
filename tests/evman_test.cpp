/*
 * Checks cmcEvMan, which delivers events to listeners registered as a callback and a context
 * pointer. Send and Request deliver at once, newest listener first, and Request gathers the
 * listeners' answers in that same order. Post, PostData and PostText queue private copies that one
 * dispatch tick of the manual clock delivers. Listeners removed during a delivery are skipped, and
 * listeners added during it hear from the next event on. Destroying the manager drops its queue
 * and leaves no timer running.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "base/cmcEvMan.h"
#include "support/ManualTime.h"

namespace {

// A listener that writes "name:code" into a shared log, keeps the last event it heard and
// then runs an optional reaction.
struct Ear {
    std::string name;
    std::vector<std::string>* log;
    std::function<void(const cmcEvent&)> react;
    cmcEvent last;

    // A plain function with a context pointer, which is the form AddListener takes; the context is
    // the Ear itself.
    static void Hear(void* context, const cmcEvent& event)
    {
        auto* ear = static_cast<Ear*>(context);
        ear->log->push_back(ear->name + ":" + std::to_string(event.code));
        ear->last = event;
        if (ear->react)
            ear->react(event);
    }
};

class EvMan : public ::testing::Test {
protected:
    Ear& Listen(const std::string& name, std::function<void(const cmcEvent&)> react = {})
    {
        // Each Ear is owned by a unique_ptr, so the pointer registered as context stays valid as
        // the vector grows.
        ears_.push_back(std::make_unique<Ear>(Ear{name, &log, std::move(react), {}}));
        man->AddListener(&Ear::Hear, ears_.back().get());
        return *ears_.back();
    }
    void Unlisten(Ear& ear) { man->RemoveListener(&Ear::Hear, &ear); }
    // Advances exactly one dispatch period, which is enough for one dispatch tick.
    void Tick() { time.Advance(cmcEvMan::DispatchPeriodMs); }

    ManualTime time;
    std::vector<std::string> log;
    std::vector<std::unique_ptr<Ear>> ears_;
    std::unique_ptr<cmcEvMan> man = std::make_unique<cmcEvMan>();
};

using Log = std::vector<std::string>;

TEST_F(EvMan, SendReachesEveryListenerAtOnceNewestFirst)
{
    Ear& older = Listen("older");
    Listen("newer");
    int owner = 0;
    man->Send(ev::OwnerClosing, 7, EvArg(&owner));
    // newer was added last and hears the event first; both hear it before Send returns.
    EXPECT_EQ(log, (Log{"newer:1", "older:1"}));
    EXPECT_EQ(older.last.mode, EvMode::Sent);
    EXPECT_EQ(older.last.object, 7);
    EXPECT_EQ(older.last.value, EvArg(&owner));
    EXPECT_TRUE(older.last.data.empty());

    man->SendText(ev::FillMenuItem, 1, 24, "GI_PMenu_NoItem");
    EXPECT_EQ(older.last.Text(), "GI_PMenu_NoItem");
    // SendText stores the text with its terminating zero, so the data is one byte longer than the
    // string.
    EXPECT_EQ(older.last.data.size(), std::strlen("GI_PMenu_NoItem") + 1);
}

TEST_F(EvMan, PostedEventsWaitForTheTickWithPrivateCopies)
{
    Ear& ear = Listen("ear");
    char bytes[] = {'A', 'B'};
    std::string text = "Bank 1";
    man->Post(ev::ShowAbout, 1, 2);
    man->PostData(ev::FocusTarget, bytes, sizeof bytes);
    man->PostText(ev::SetBankNodeText, 0, 3, text);
    man->PostData(ev::FocusTarget, nullptr, 5);
    // The sources change after posting, yet the delivered events below still carry what was
    // posted.
    bytes[0] = 'X';
    text = "changed";

    // One millisecond short of the period delivers nothing; the last millisecond delivers all four
    // events in the order they were posted.
    time.Advance(cmcEvMan::DispatchPeriodMs - 1);
    EXPECT_TRUE(log.empty());
    time.Advance(1);
    EXPECT_EQ(log, (Log{"ear:3", "ear:19", "ear:37", "ear:19"}));
    EXPECT_EQ(ear.last.mode, EvMode::Posted);
    // The last event was posted with a null pointer and a length of 5, and it arrives with no
    // data.
    EXPECT_TRUE(ear.last.data.empty());

    // Data without a terminating zero still reads as text; every queued event went once.
    log.clear();
    ear.react = [&](const cmcEvent& event) { log.push_back(event.Text()); };
    man->PostData(ev::FocusTarget, bytes, sizeof bytes);
    man->PostText(ev::SetBankNodeText, 0, 3, "Bank 2");
    Tick();
    Tick();
    // The posted bytes arrive as "XB" although no zero follows them. The second tick delivers
    // nothing new, so each event was delivered exactly once.
    EXPECT_EQ(log, (Log{"ear:19", "XB", "ear:37", "Bank 2"}));
}

TEST_F(EvMan, EventPostedDuringDispatchWaitsForTheNextTick)
{
    Listen("ear", [this](const cmcEvent& event) {
        if (event.code == ev::RefreshBankIcons)
            man->Post(ev::RefreshBankTitle);
    });
    man->Post(ev::RefreshBankIcons);
    Tick();
    EXPECT_EQ(log, (Log{"ear:36"}));
    Tick();
    // The event posted while RefreshBankIcons was being delivered arrives only at the following
    // tick.
    EXPECT_EQ(log, (Log{"ear:36", "ear:30"}));
}

TEST_F(EvMan, ListenerRemovingItselfHearsNothingMoreInThatTick)
{
    Ear& quitter = Listen("quitter");
    quitter.react = [&](const cmcEvent&) { Unlisten(quitter); };
    Listen("stayer");
    man->Post(ev::RepaintAll);
    man->Post(ev::RepaintIndex);
    Tick();
    // quitter leaves during RepaintAll after hearing it, so RepaintIndex, in the same tick,
    // reaches only stayer.
    EXPECT_EQ(log, (Log{"stayer:13", "quitter:13", "stayer:16"}));
}

TEST_F(EvMan, ListenerRemovedDuringASendIsSkippedLaterInTheWalk)
{
    Ear& victim = Listen("victim");
    Listen("remover", [&](const cmcEvent&) { Unlisten(victim); });
    man->Send(ev::RepaintAll);
    man->Send(ev::RepaintAll);
    // remover is newer and unlinks victim before victim's turn comes in the same walk, so victim
    // never hears either Send.
    EXPECT_EQ(log, (Log{"remover:13", "remover:13"}));
}

TEST_F(EvMan, ListenerAddedDuringDeliveryHearsFromTheNextEventOn)
{
    bool added = false;
    Listen("adder", [&](const cmcEvent&) {
        if (!added) {
            added = true;
            Listen("late");
        }
    });
    man->Send(ev::RepaintAll);
    EXPECT_EQ(log, (Log{"adder:13"}));
    man->Send(ev::RepaintAll);
    // late, being the newest listener, hears the second event first.
    EXPECT_EQ(log, (Log{"adder:13", "late:13", "adder:13"}));
}

TEST_F(EvMan, AddingTheSameListenerAgainLeavesOneEntryAtTheFront)
{
    Ear& twice = Listen("twice");
    Listen("other");
    // Adding an existing pair again moves it to the front, and a null callback added and then
    // removed leaves no trace in delivery.
    man->AddListener(&Ear::Hear, &twice);
    man->AddListener(nullptr, &twice);
    man->RemoveListener(nullptr, &twice);
    man->Send(ev::RepaintAll);
    Tick(); // unlinks the replaced entry; the order stays
    man->Send(ev::RepaintAll);
    EXPECT_EQ(log, (Log{"twice:13", "other:13", "twice:13", "other:13"}));

    log.clear();
    // One Unlisten is enough, which shows only one entry for twice remained.
    Unlisten(twice);
    man->Send(ev::RepaintAll);
    EXPECT_EQ(log, (Log{"other:13"}));
}

TEST_F(EvMan, SendWalkSurvivesDispatchTicksOfAModalLoopInsideIt)
{
    Listen("back");
    Ear& modal = Listen("modal");
    // Inside the Send walk, modal unlinks itself, posts an event and lets dispatch ticks run as a
    // modal box would. The posted RepaintAll reaches front and back before the outer walk goes on
    // to back.
    modal.react = [&](const cmcEvent& event) {
        if (event.code != ev::FinishEdit)
            return;
        Unlisten(modal);
        man->Post(ev::RepaintAll);
        time.Advance(3 * cmcEvMan::DispatchPeriodMs); // a modal box: dispatch ticks run
    };
    Listen("front");
    man->Send(ev::FinishEdit);
    EXPECT_EQ(log, (Log{"front:21", "modal:21", "front:13", "back:13", "back:21"}));
}

// Answers of a listener: (first, second) and optional text data.
void AnswerWith(cmcEvMan& man, std::intptr_t first, std::int32_t second, const char* text = nullptr)
{
    // Answer takes two values and optional data with its length; without text the length is 0.
    man.Answer(first, second, text, text ? static_cast<int>(std::strlen(text)) : 0);
}

std::vector<std::intptr_t> Firsts(const cmcEvAns* answer)
{
    std::vector<std::intptr_t> firsts;
    // Next walks the chain of answers and returns null after the last.
    for (; answer; answer = answer->Next())
        firsts.push_back(answer->first);
    return firsts;
}

TEST_F(EvMan, RequestReturnsTheAnswersInOrderOrNull)
{
    Listen("silent");
    Listen("second", [&](const cmcEvent& event) {
        if (event.code == ev::RequestCurrentCell)
            AnswerWith(*man, 2, 20);
    });
    Listen("first", [&](const cmcEvent& event) {
        EXPECT_EQ(event.mode, EvMode::Request);
        if (event.code == ev::RequestCurrentCell)
            AnswerWith(*man, 1, 10, "cell");
    });

    // first, added last, answers before second and silent adds nothing, so the answers read 1 then
    // 2. Only the first answer carries data.
    const cmcEvAns* answer = man->Request(ev::RequestCurrentCell, 4, 5);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(Firsts(answer), (std::vector<std::intptr_t>{1, 2}));
    EXPECT_EQ(answer->second, 10);
    EXPECT_EQ(std::string(answer->data.begin(), answer->data.end()), "cell");
    EXPECT_EQ(answer->Next()->second, 20);
    EXPECT_TRUE(answer->Next()->data.empty());

    // A request that no listener answers returns null.
    EXPECT_EQ(man->Request(ev::RequestEditorOpen), nullptr);
    // A later request answered again gets fresh answers.
    EXPECT_EQ(Firsts(man->Request(ev::RequestCurrentCell)), (std::vector<std::intptr_t>{1, 2}));
}

TEST_F(EvMan, NestedRequestsKeepTheirOwnFrames)
{
    std::vector<std::intptr_t> innerSeen;
    Listen("outer answerer", [&](const cmcEvent& event) {
        if (event.code == ev::RequestCurrentCell)
            AnswerWith(*man, 100, 0);
    });
    Listen("asks while answering", [&](const cmcEvent& event) {
        if (event.code != ev::RequestCurrentCell)
            return;
        // A request made while another is being answered gets a frame of its own and does not see
        // the outer request's answers.
        EXPECT_EQ(man->Request(ev::RequestEditorOpen), nullptr);
        const cmcEvAns* inner = man->Request(ev::RequestMchWindowPendingRow);
        innerSeen = Firsts(inner);
        // Answers the outer request with 7 + 1 = 8, taken from the inner request's first answer.
        AnswerWith(*man, inner ? inner->first + 1 : -1, 0);
        // Its own answers stay readable after answering the outer request.
        innerSeen.push_back(inner ? inner->first : -1);
    });
    Listen("inner answerer", [&](const cmcEvent& event) {
        if (event.code == ev::RequestMchWindowPendingRow) {
            AnswerWith(*man, 7, 0);
            AnswerWith(*man, 9, 0);
        }
    });

    const cmcEvAns* outer = man->Request(ev::RequestCurrentCell);
    EXPECT_EQ(innerSeen, (std::vector<std::intptr_t>{7, 9, 7}));
    // The asking listener, being newer, answers the outer request before outer answerer, so the
    // answers read 8, then 100.
    EXPECT_EQ(Firsts(outer), (std::vector<std::intptr_t>{8, 100}));
}

TEST_F(EvMan, DestroyedWithQueuedEventsDeliversNone)
{
    Listen("ear");
    man->Post(ev::RepaintAll);
    man->PostText(ev::SetBankNodeText, 0, 1, "Bank");
    Tick();
    man->Post(ev::RepaintAll);
    man->PostData(ev::FocusTarget, "xyz", 3);
    // Destroying the manager with two events queued delivers neither of them, and the ticks after
    // it find no timer left running.
    man.reset();
    time.Advance(10 * cmcEvMan::DispatchPeriodMs);
    EXPECT_EQ(log, (Log{"ear:13", "ear:37"}));
    EXPECT_EQ(time.RunningTimers(), 0);
}

} // namespace
