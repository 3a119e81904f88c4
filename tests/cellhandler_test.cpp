/*
 * Tests of HandleCell, which takes a cell capsule and passes a CellRequest to the behaviour
 * registered for the cell's identifier in the CellTestBench. Besides that, it handles placeholder
 * text, redraw scopes, the end of an action, keys and commands, record operations, jumps to
 * another column, and the bank a row belongs to. ProbeCell writes what reached it into the global
 * probe, and MarkingCell sets flags, so the checks can see what was given to a family. Further
 * tests cover channel view notices, serial number text for the clipboard, and indActiveCell.
 */
#include <gtest/gtest.h>

#include <tuple>

#include <string>
#include <utility>
#include <vector>

#include "cells/CellIds.h"
#include "model/BankQueries.h"
#include "model/CellEvents.h"
#include "model/CellRequest.h"
#include "model/HandleCell.h"
#include "model/ImageBytes.h"
#include "model/MemoryMap.h"
#include "model/SerialText.h"
#include "model/indActiveCell.h"
#include "overlay/cmcGTex.h"
#include "support/CellTestBench.h"
#include "support/MessageCapture.h"

namespace {

// What the probe family saw of the last request it was given.
struct ProbeSeen {
    int calls = 0;
    std::int32_t key = 0;
    std::uint32_t recordKind = 0;
    std::int32_t recordIndex = 0;
    bool newRow = false;
    std::int32_t bank = -1;
};
// A global, because ProbeCell is a plain function; the fixture clears it, and so does every case
// that counts calls.
ProbeSeen probe;

// A family that only shows that it ran and what it was given.
void ProbeCell(CellRequest& request)
{
    ++probe.calls;
    // The whole struct is replaced while the count is carried over, so nothing from an earlier
    // request stays behind.
    probe = {probe.calls, request.key, request.record.kind, request.record.index, request.newRow, request.bank};
    // This text lets a test see in the capsule that the family ran.
    request.capsule.text = "probe";
}

// Marks odd indexes as inconsistent and the rows of bank 1 as out of range.
void MarkingCell(CellRequest& request)
{
    // The mismatch flag depends on the index, and the out-of-range flag on the bank the request
    // names; CellMarksTakesTheBankFromTheIndex checks both.
    if (request.index % 2 != 0)
        request.capsule.flags |= CapsuleFlag::Mismatch;
    if (request.bank == 1)
        request.capsule.flags |= CapsuleFlag::OutOfRange;
}

class CellHandlerTest : public ::testing::Test {
protected:
    CellHandlerTest()
    {
        probe = {};
        // Each identifier is registered once; registering one again stops, as the last test shows.
        bench.behaviours.Add({CL_Mch_Text, CL_Mch_FreqR, CL_Mch_Atr, CL_Mch_FreqR_Pmr, CL_Mdc_Alias1_ID,
                              CL_Mdc_Alias1_Text, CL_Dtmf_Text, CL_PMenu_Edit, CL_CloneInfo_Esn},
                             ProbeCell);
        bench.behaviours.Add(CL_Dtmf_Code, MarkingCell);
    }

    // Bank 0 holds channels 0 ... 4, bank 1 channels 5 ... 7.
    void TwoBanks()
    {
        // The two words are bank sizes, 5 and then 3, so bank 1 starts at channel 5.
        SetWord(bench.controller.image.Data(), 0xB9EE, 5);
        SetWord(bench.controller.image.Data(), 0xB9EE + 2, 3);
    }
    void PutChannelInUse(int index)
    {
        // A nonzero frequency at the start of the record is what these tests use to make a channel
        // count as in use.
        SetLong(bench.controller.image.Data(), MemMap::ChannelTable + MemMap::ChannelRecordSize * index, 146520000);
    }
    // The text of one line of a key in the language store, as the status events are expected to
    // carry it.
    std::string Status(int line, const char* key) { return bench.language.store().Line(key, line); }

    MessageCapture messages;
    CellTestBench bench;
};

TEST_F(CellHandlerTest, CategoryOutsideTheTableStops)
{
    // Both numbers lie outside the category table; the fatal message includes the number.
    for (const std::uint32_t category : {29u, 1000u}) {
        SCOPED_TRACE(category);
        cmcCellObj cell = CellTestBench::Cell(category, CL_Null);
        cmcCellCapsule capsule = bench.Action(cell);
        EXPECT_THROW(bench.Act(capsule), FatalStopped);
        EXPECT_EQ(messages.fatals.back(), "Unknown Cell Category. (" + std::to_string(category) + ")");
    }
}

TEST_F(CellHandlerTest, IdentifiersWithoutBehaviour)
{
    const struct {
        const char* name;
        std::uint32_t category;
        std::uint32_t id;
        const char* text;
    } cases[] = {
        {"no family yet", CT_Null, CL_Menu_File_New, "16 *Yet*"},
        {"beyond the table", CT_Null, 1700, "1700 *Yet*"},
        {"the none category", CategoryNone, CL_Menu_File_Open, "17 *Yet*"},
        {"inert placeholder", CT_Null, CL_Null, ""},
        {"inert none identifier", CT_Null, CellNone, ""},
        {"inert later alias", CT_MDC_Alias, CL_Mdc_Alias3_ID, ""},
        {"inert sweep", CT_ADJ, CL_Adjust_Smeter_Sweep, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cmcCellObj cell = CellTestBench::Cell(c.category, c.id);
        cmcCellCapsule capsule;
        capsule.cell = &cell;
        capsule.text = "left over";
        capsule.flags = CapsuleFlag::Focused | CapsuleFlag::Marks;
        // The third argument is 0 when the cell is only being painted; no family exists for these
        // cells, so the result is Nothing.
        EXPECT_EQ(HandleCell(nullptr, capsule, 0), CellResult::Nothing);
        EXPECT_EQ(capsule.text, c.text);
        // Whatever text was left over is replaced, and every flag except Focused is cleared.
        EXPECT_EQ(capsule.flags, CapsuleFlag::Focused);
    }
}

TEST_F(CellHandlerTest, RedrawScopeAddsTheRowForRecordKinds)
{
    const struct {
        const char* name;
        std::uint32_t category;
        std::uint32_t id;
        int notify;
        std::vector<int> scopes;
    } cases[] = {
        {"no record", CT_Null, CL_Menu_File_New, 1, {RedrawScope::Itself}},
        {"DTMF record", CT_DTMF, CL_Dtmf_Text, 1, {RedrawScope::Itself | RedrawScope::SameIndex}},
        {"painting calls nobody", CT_DTMF, CL_Dtmf_Text, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> scopes;
        cmcCellObj cell = CellTestBench::Cell(c.category, c.id, 2);
        cmcCellCapsule capsule = bench.Action(cell, CellKey::Space);
        // The redraw callback gets redrawData back, so the scopes it is handed are collected into
        // the vector.
        capsule.redraw = [](void* data, int scope) { static_cast<std::vector<int>*>(data)->push_back(scope); };
        capsule.redrawData = &scopes;
        HandleCell(nullptr, capsule, c.notify);
        EXPECT_EQ(scopes, c.scopes);
    }
}

TEST_F(CellHandlerTest, ActionsArmTheDeferredRefreshAndEndAsOneAction)
{
    cmcCellObj cell = CellTestBench::Cell(CT_DTMF, CL_Dtmf_Text, 1);
    cmcCellCapsule painting;
    painting.cell = &cell;
    HandleCell(nullptr, painting, 0);
    // Painting does not trigger the check for warnings.
    EXPECT_EQ(bench.controller.warningChecks, 0);

    cmcCellCapsule typed = bench.Action(cell);
    typed.inputKind = CellInput::Typed;
    cmcCellCapsule keyed = bench.Action(cell, 'a');
    cmcCellCapsule command = bench.Action(cell);
    command.command = CellCommand::Enter;
    for (cmcCellCapsule* capsule : {&typed, &keyed, &command})
        bench.Act(*capsule);
    // A typed input, a key and a command each count as one action, with one warning check and one
    // end each.
    EXPECT_EQ(bench.controller.warningChecks, 3);
    EXPECT_EQ(bench.controller.endedActions, 3);

    // A cell that hands a key to another cell while it acts, as a popup's choice does: the
    // user's action ends once, when the outer call returns.
    bench.behaviours.Add(CL_Dtmf_ChNo, [](CellRequest& request) {
        // Returning on a paint means the inner HandleCell call only happens while the outer cell
        // is acting.
        if (request.key == CellKey::None)
            return;
        cmcCellObj other = CellTestBench::Cell(CT_DTMF, CL_Dtmf_Text, 1);
        cmcCellCapsule inner;
        inner.cell = &other;
        inner.key = 'b';
        HandleCell(nullptr, inner, 0);
    });
    cmcCellObj outer = CellTestBench::Cell(CT_DTMF, CL_Dtmf_ChNo, 1);
    cmcCellCapsule nested = bench.Action(outer, 'a');
    bench.Act(nested);
    // The nested call adds no end of its own: the count goes from 3 to 4, and the action recorded
    // is the outer cell's.
    EXPECT_EQ(bench.controller.endedActions, 4);
    const ActedCell acted = bench.controller.lastActed;
    EXPECT_EQ(std::tie(acted.category, acted.cell, acted.argument),
              std::make_tuple(std::uint32_t{CT_DTMF}, std::uint32_t{CL_Dtmf_ChNo}, 1))
        << "the action is the outer cell's";
}

TEST_F(CellHandlerTest, KeysAndCommandsReachingTheFamily)
{
    const struct {
        const char* name;
        std::int32_t key;
        std::int32_t command;
        std::int32_t seen;
    } cases[] = {
        {"key 256 is Enter", CellKey::EnterAlias, 0, CellKey::Enter},
        {"command 99 is Enter", 0, CellCommand::Enter, CellKey::Enter},
        {"other keys pass", 'x', 0, 'x'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cmcCellObj cell = CellTestBench::Cell(CT_DTMF, CL_Dtmf_Text, 0);
        cmcCellCapsule capsule = bench.Action(cell, c.key);
        capsule.command = c.command;
        bench.Act(capsule);
        EXPECT_EQ(probe.key, c.seen);
        EXPECT_EQ(capsule.jumpCategory, CT_DTMF);
        EXPECT_EQ(capsule.jumpCell, CL_Dtmf_Text);
        EXPECT_EQ(capsule.jumpIndex, 0);
        EXPECT_EQ(capsule.jump, 0);
    }
}

// Commands whose windows are not part of this build say so instead of pretending.
TEST_F(CellHandlerTest, UnconnectedCommandsAreReported)
{
    const struct {
        const char* name;
        std::int32_t command;
        int line;
        bool familyRuns;
    } cases[] = {
        {"record operation", CellCommand::FirstRecordOperation, 0, false},
        {"last record operation", CellCommand::LastRecordOperation, 0, false},
        {"context help", CellCommand::ContextHelp, 1, true},
        {"memory channel window", CellCommand::ChannelWindow, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bench.log.clear();
        probe = {};
        cmcCellObj cell = CellTestBench::Cell(CT_DTMF, CL_Dtmf_Text, 0);
        cmcCellCapsule capsule = bench.Action(cell);
        capsule.command = c.command;
        bench.Act(capsule);
        ASSERT_EQ(bench.StatusTexts(), std::vector<std::string>{Status(c.line, "GI_Bottom_NotConnected")});
        // Every status event carries these two values.
        EXPECT_EQ(bench.EventsOf(ev::StatusText)[0].object, 0x00FFFF);
        EXPECT_EQ(bench.EventsOf(ev::StatusText)[0].value, 0x000080);
        EXPECT_EQ(probe.calls, c.familyRuns ? 1 : 0);
    }
}

// Records every call to Run; the other members answer "no" or do nothing.
class RecordingOperations final : public RecordOperations {
public:
    void Run(std::int32_t command, CellRequest& request, std::int32_t first, std::int32_t last) override
    {
        calls.push_back({command, request.kind, first, last});
    }
    bool CanPaste(std::uint32_t) const override { return false; }
    std::int32_t InsertNewEntry(CellRequest&) override { return -1; }
    void ClearToBlank(CellRequest&) override {}
    bool ResizeBank(CellRequest&, int, int) override { return false; }
    struct Call {
        std::int32_t command;
        std::uint32_t kind;
        std::int32_t first;
        std::int32_t last;
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;
};

TEST_F(CellHandlerTest, RecordOperationsWorkOnTheRangeOfTheKind)
{
    RecordingOperations operations;
    bench.services.records = &operations;
    // Reinstall makes the handler use the services again after the record operations were
    // replaced.
    bench.Reinstall();
    TwoBanks();
    SetAliasCount(bench.controller.image.Data(), 4);
    // Four aliases in use; bank 1 is the focused bank.
    bench.bank = 1;

    const struct {
        const char* name;
        std::uint32_t category;
        std::uint32_t id;
        int model;
        RecordingOperations::Call call;
    } cases[] = {
        {"channels of the focused bank", CT_Mch, CL_Mch_Text, 1, {102, RecordKind::ChannelPmr, 5, 7}},
        {"DTMF table", CT_DTMF, CL_Dtmf_Text, 0, {102, RecordKind::Dtmf, 0, 7}},
        {"receive codes from 1", CT_RX_Code, CL_Dtmf_Text, 0, {102, RecordKind::RxCode, 1, 8}},
        {"aliases in use", CT_MDC_Alias, CL_Mdc_Alias1_ID, 0, {102, RecordKind::MdcAlias, 0, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        operations.calls.clear();
        probe = {};
        bench.controller.model = c.model;
        cmcCellObj cell = CellTestBench::Cell(c.category, c.id, 1);
        cmcCellCapsule capsule = bench.Action(cell);
        // Command 102 reaches Run unchanged, and the family is never called.
        capsule.command = 102;
        bench.Act(capsule);
        EXPECT_EQ(operations.calls, std::vector<RecordingOperations::Call>{c.call});
        EXPECT_EQ(probe.calls, 0);
    }
}

TEST_F(CellHandlerTest, ChannelsNotInUseShowNothingAndSendTypingToTheFrequency)
{
    TwoBanks();
    PutChannelInUse(3);
    const struct {
        const char* name;
        int model;
        std::uint32_t id;
        std::int32_t index;
        std::int32_t key;
        bool familyRuns;
        std::int32_t jumpCell; // 0: no jump
    } cases[] = {
        {"name painted empty", 0, CL_Mch_Text, 2, 0, false, CL_Mch_FreqR},
        {"digit typed into the name", 0, CL_Mch_Text, 2, '5', false, CL_Mch_FreqR},
        {"frequency takes the digit", 0, CL_Mch_FreqR, 2, '5', true, 0},
        {"attribute still shown", 0, CL_Mch_Atr, 2, 0, true, 0},
        {"Pmr frequency column", 1, CL_Mch_Text, 2, '5', false, CL_Mch_FreqR_Pmr},
        {"channel in use", 0, CL_Mch_Text, 3, '5', true, 0},
        {"arrow keys are not typing", 0, CL_Mch_Text, 2, CellKey::Right, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        probe = {};
        bench.controller.model = c.model;
        cmcCellObj cell = CellTestBench::Cell(CT_Mch, c.id, c.index);
        cmcCellCapsule capsule = bench.Action(cell, c.key);
        bench.Act(capsule);
        EXPECT_EQ(probe.calls, c.familyRuns ? 1 : 0);
        EXPECT_EQ(capsule.text, c.familyRuns ? "probe" : "");
        // A jump stays in the same row and carries the typed key over, so that it can be repeated
        // in the target column.
        EXPECT_EQ(capsule.jump, c.jumpCell != 0 ? 1 : 0);
        if (c.jumpCell != 0) {
            EXPECT_EQ(capsule.jumpCell, c.jumpCell);
            EXPECT_EQ(capsule.jumpIndex, c.index);
            EXPECT_EQ(capsule.repeatKey, c.key);
        }
    }
}

TEST_F(CellHandlerTest, RowRangeComesFromTheBankTheCallerGives)
{
    TwoBanks();
    const struct {
        const char* name;
        std::uint32_t category;
        std::int32_t bank;
        std::int32_t index;
        bool newRow;
    } cases[] = {
        {"bank page 0, inside bank 0", CT_Mch, 0, 4, false},
        {"bank page 0, past bank 0", CT_Mch, 0, 5, true},
        {"bank page 1, its first channel", CT_Mch, 1, 5, false},
        {"channel window on bank 1, inside it", CT_Mch_Win, 1, 7, false},
        {"channel window on bank 1, past it", CT_Mch_Win, 1, 8, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PutChannelInUse(c.index);
        bench.bank = c.bank;
        cmcCellObj cell = CellTestBench::Cell(c.category, CL_Mch_Atr, c.index);
        cmcCellCapsule capsule = bench.Action(cell);
        bench.Act(capsule);
        EXPECT_EQ(probe.newRow, c.newRow);
    }
}

// Any window that would answer a question about the bank answers bank 0 here: a cell that asked
// instead of taking its capsule's bank would show bank 0's rows.
void AnswerBankZero(void* context, const cmcEvent& event)
{
    if (event.mode == EvMode::Request)
        static_cast<cmcEvMan*>(context)->Answer(0, 0);
}

TEST_F(CellHandlerTest, ACellTakesItsBankFromItsCapsuleAndAsksNoWindow)
{
    // Bank 2 is left empty, so bank 3 starts at 5 + 3 = 8.
    const std::pair<int, int> sizes[] = {{0, 5}, {1, 3}, {3, 2}};  // bank 3: channels 8 and 9
    for (const auto& [bank, size] : sizes)
        SetBankSize(bench.controller.image.Data(), bank, size);
    PutChannelInUse(9);
    bench.events.AddListener(&AnswerBankZero, &bench.events);
    const struct {
        const char* name;
        std::uint32_t category;
        std::int32_t index;
        bool painting;
        bool newRow;
    } cases[] = {
        {"bank page row, painted", CT_Mch, 9, true, false},
        {"bank page row, acted on", CT_Mch, 9, false, false},
        {"bank page's new row", CT_Mch, 10, true, true},
        {"channel window row, painted", CT_Mch_Win, 9, true, false},
        {"channel window row, acted on", CT_Mch_Win, 9, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        probe = {};
        bench.log.clear();
        cmcCellObj cell = CellTestBench::Cell(c.category, CL_Mch_FreqR, c.index);
        cmcCellCapsule capsule;
        // A paint gives the bank in the capsule itself; the acted-on case gives it through
        // bench.bank.
        if (c.painting) {
            capsule.cell = &cell;
            capsule.bank = 3;
            HandleCell(nullptr, capsule, 0);
        } else {
            bench.bank = 3;
            capsule = bench.Action(cell, CellKey::Space);
            bench.Act(capsule);
        }
        EXPECT_EQ(probe.calls, 1);
        EXPECT_EQ(probe.bank, 3);
        // Index 10 lies past channel 9, the end of bank 3, so it is the new row.
        EXPECT_EQ(probe.newRow, c.newRow);
        // Any Request event in the log would mean the cell asked a window about the bank instead
        // of using its capsule.
        for (const cmcEvent& event : bench.log)
            EXPECT_NE(event.mode, EvMode::Request) << "event " << event.code;
    }
    // Removes the listener, since it holds a pointer to this bench's events.
    bench.events.RemoveListener(&AnswerBankZero, &bench.events);
}

TEST_F(CellHandlerTest, AliasRowsPastTheCountSendTypingToTheText)
{
    // Aliases 0 and 1 are in use, which makes index 2 the new row.
    SetAliasCount(bench.controller.image.Data(), 2);
    const struct {
        const char* name;
        std::int32_t index;
        std::uint32_t id;
        std::int32_t key;
        bool jumps;
    } cases[] = {
        {"new row, identifier column", 2, CL_Mdc_Alias1_ID, 'a', true},
        {"new row, text column", 2, CL_Mdc_Alias1_Text, 'a', false},
        {"new row, painting", 2, CL_Mdc_Alias1_ID, 0, false},
        {"alias in use", 1, CL_Mdc_Alias1_ID, 'a', false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cmcCellObj cell = CellTestBench::Cell(CT_MDC_Alias, c.id, c.index);
        cmcCellCapsule capsule = bench.Action(cell, c.key);
        bench.Act(capsule);
        EXPECT_EQ(capsule.jump, c.jumps ? 1 : 0);
        if (c.jumps) {
            EXPECT_EQ(capsule.jumpCell, CL_Mdc_Alias1_Text);
            EXPECT_EQ(capsule.repeatKey, 'a');
        }
    }
}

TEST_F(CellHandlerTest, PopupMenuItemsLoadTheRowTheMenuWasOpenedOn)
{
    cmcCellObj row = CellTestBench::Cell(CT_DTMF, CL_Dtmf_Text, 3);
    cmcCellCapsule rowCapsule;
    rowCapsule.cell = &row;
    cmcCellObj item = CellTestBench::Cell(CT_PopupMenu, CL_PMenu_Edit);
    cmcCellCapsule capsule = bench.Action(item, CellKey::Enter);
    // The item's parent capsule is the row capsule, so the record loaded is the DTMF record at
    // index 3 of that row.
    capsule.parent = &rowCapsule;
    bench.Act(capsule);
    EXPECT_EQ(probe.recordKind, RecordKind::Dtmf);
    EXPECT_EQ(probe.recordIndex, 3);
}

TEST_F(CellHandlerTest, ChannelViewsHearOfChangesWhileTheWindowIsOpen)
{
    const struct {
        const char* name;
        bool open;
        std::uint32_t category;
        ChannelChange change;
        std::vector<ev::Code> codes;
    } cases[] = {
        {"window closed", false, CT_Mch_Win, ChannelChange::Attribute, {}},
        {"window row", true, CT_Mch_Win, ChannelChange::Value, {ev::RepaintIndex}},
        {"PMR446 window row", true, CT_Mch_Win_Pmr446, ChannelChange::Value, {ev::RepaintIndex}},
        {"bank sheet row", true, CT_Mch, ChannelChange::Value, {ev::MchWindowRefresh}},
        {"attribute", true, CT_Mch_Win, ChannelChange::Attribute,
         {ev::RepaintIndexAndBefore, ev::RepaintIndexAndAfter}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bench.log.clear();
        bench.controller.channelWindowOpen = c.open;
        cmcCellObj cell = CellTestBench::Cell(c.category, CL_Mch_Text, 6);
        cmcCellCapsule capsule = bench.Action(cell);
        CellRequest request(capsule, bench.controller);
        request.index = 6;
        NotifyChannelViews(request, c.change);
        std::vector<ev::Code> codes;
        for (const auto& event : bench.log) {
            codes.push_back(event.code);
            // Only MchWindowRefresh is exempt from carrying the index 6.
            if (event.code != ev::MchWindowRefresh) {
                EXPECT_EQ(event.value, 6);
            }
        }
        EXPECT_EQ(codes, c.codes);
    }
}

class RecordingClipboard final : public TextClipboard {
public:
    // Keeps every text it is given; Text returns the latest one.
    void SetText(const std::string& text) override { texts.push_back(text); }
    std::string Text() const override { return texts.empty() ? std::string() : texts.back(); }
    std::vector<std::string> texts;
};

TEST(SerialText, DecimalFieldsOfTheFirstTwelveDigits)
{
    const struct {
        const char* name;
        const char* serial;
        std::optional<std::string> text;
    } cases[] = {
        {"small fields", "000A0B00000C", "0010110000012"},
        {"largest fields", "FFFFFFFFFFFF", "6553525516777215"},
        {"lower case, trailing text ignored", "00ff01abcdefXYZ", "02550111259375"},
        {"a non-digit among the twelve", "00FF01ABCDEG", std::nullopt},
        {"too short", "00FF01ABCDE", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SerialForClipboard(c.serial), c.text);
    }
}

TEST_F(CellHandlerTest, SerialNumberGoesToTheClipboardOnlyFromItsCell)
{
    RecordingClipboard clipboard;
    bench.services.clipboard = &clipboard;
    bench.Reinstall();
    bench.controller.serial = "000A0B00000C";
    // The DTMF cell with the same command copies nothing.
    for (const std::uint32_t id : {CL_CloneInfo_Esn, CL_Dtmf_Text}) {
        cmcCellObj cell = CellTestBench::Cell(CT_Null, id);
        cmcCellCapsule capsule = bench.Action(cell);
        capsule.command = CellCommand::CopyToClipboard;
        bench.Act(capsule);
    }
    // A serial that cannot be read copies nothing, so only one text ever reaches the clipboard.
    bench.controller.serial = "not a serial";
    cmcCellObj cell = CellTestBench::Cell(CT_Null, CL_CloneInfo_Esn);
    cmcCellCapsule capsule = bench.Action(cell);
    capsule.command = CellCommand::CopyToClipboard;
    bench.Act(capsule);
    EXPECT_EQ(clipboard.texts, std::vector<std::string>{"0010110000012"});
}

TEST_F(CellHandlerTest, ActiveCellRunsCellsOutsideASheet)
{
    indActiveCell active;
    cmcCellObj cell = CellTestBench::Cell(CT_Null, CL_Menu_File_New);
    // Outside a sheet the same placeholder text and result come back.
    EXPECT_EQ(active.CellText(cell, 0), "16 *Yet*");
    EXPECT_EQ(active.RunCell(cell, CellKey::Enter), CellResult::Nothing);
}

TEST_F(CellHandlerTest, CellMarksTakesTheBankFromTheIndex)
{
    TwoBanks();
    indActiveCell active;
    const struct {
        std::int32_t index;
        bool mismatch;
        bool outOfRange;
    } cases[] = {{2, false, false}, {3, true, false}, {6, false, true}, {7, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // Only the index is given: indexes 6 and 7 fall in bank 1, so they are out of range, and
        // odd indexes are mismatches.
        const CellMarkPair marks = active.CellMarks(CT_DTMF, CL_Dtmf_Code, c.index);
        EXPECT_EQ(marks.mismatch, c.mismatch);
        EXPECT_EQ(marks.outOfRange, c.outOfRange);
    }
}

TEST_F(CellHandlerTest, TwoBehavioursForOneCellStop)
{
    // CL_Dtmf_Text is already registered by the fixture; registering CellNone stops as well.
    EXPECT_THROW(bench.behaviours.Add(CL_Dtmf_Text, MarkingCell), FatalStopped);
    EXPECT_THROW(bench.behaviours.Add(CellNone, MarkingCell), FatalStopped);
}

} // namespace
