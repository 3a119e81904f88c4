// The record operations of the popup menu on the cell test bench: channels in banks and in a
// single bank, the other record kinds, the references that must keep naming the same channels,
// the capacity rule and the item states.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "cells/CellIds.h"
#include "model/BankQueries.h"
#include "model/BankResize.h"
#include "model/ImageBytes.h"
#include "model/ImagePacking.h"
#include "model/MemoryMap.h"
#include "model/PoolBlocks.h"
#include "model/PoolCapacity.h"
#include "model/datCh.h"
#include "support/RecordBench.h"

namespace {

// Ids map to frequencies BaseHz + StepHz * id, so id 3 is stored as 150,037,500 Hz and read back
// by Id as 3.
constexpr int32_t BaseHz = 150'000'000;
constexpr int32_t StepHz = 12'500;
// Reference mode written into both nibbles of bytes 12 and 13 of a scan list, one nibble per
// reference.
constexpr uint8_t SpecificChannel = 5;
// Scan type under which a reset reference is told as a notice, unlike type 1 in
// DroppedReferencesAreResetAndTold.
constexpr uint8_t PriorityScan = 2;

// One popup command. Codes: 100 copy, 101 paste, 102 carry up, 103 carry down, 104 clear, 105
// delete, 106 insert. bank becomes the bench's current bank, row is a slot index over the whole
// table, and first and last are passed on as the marked block.
struct Step {
    int command;
    int bank;
    int row;
    int first = 0;
    int last = -1;
};

// Fixture over a RecordBench for one model. Channel contents are reduced to ids, so tests compare
// slot order as plain integer vectors.
class RecordOperations : public ::testing::Test {
protected:
    // The model picks the channel kind through ChannelKindOfModel; derived fixtures pass 2 or 3.
    explicit RecordOperations(int model = 0) : rig(model) {}

    uint32_t ChannelKind() const { return ChannelKindOfModel(rig.bench.controller.model); }

    // Channel slots hold ids: id k is in use with a frequency of its own, id 0 is not in use.
    void SetId(int slot, int id)
    {
        datCh r(rig.Image());
        r.LoadRecord(ChannelKind(), slot);
        // Id 0 writes frequency 0 and clears inUse, so Id reads the slot as 0 whatever else it
        // holds.
        r.rxFrequency = r.txFrequency = id ? BaseHz + StepHz * id : 0;
        r.inUse = id != 0;
        r.StoreRecord();
    }
    int Id(int slot)
    {
        datCh r(rig.Image());
        r.LoadRecord(ChannelKind(), slot);
        // A slot not in use reads as 0. For one in use, the id comes from the inverse of the
        // mapping in SetId.
        return r.inUse ? (r.rxFrequency - BaseHz) / StepHz : 0;
    }
    void Layout(const std::vector<int>& sizes, const std::vector<int>& ids)
    {
        // Every bank is written, with banks beyond sizes set to 0, and every slot of the table is
        // reset, so nothing leaks from a previous case of the same test.
        for (int b = 0; b < MemMap::Banks; ++b)
            SetBankSize(rig.Image(), b, b < static_cast<int>(sizes.size()) ? sizes[b] : 0);
        for (int i = 0; i < MemMap::ChannelSlots; ++i)
            SetId(i, i < static_cast<int>(ids.size()) ? ids[i] : 0);
    }
    std::vector<int> Ids(int count)
    {
        std::vector<int> ids;
        for (int i = 0; i < count; ++i)
            ids.push_back(Id(i));
        return ids;
    }
    std::vector<int> Sizes(int count)
    {
        std::vector<int> sizes;
        for (int b = 0; b < count; ++b)
            sizes.push_back(BankSize(rig.Image(), b));
        return sizes;
    }
    // Sets the bench's bank before the run, so the command acts while that bank is current.
    // category defaults to the channel table.
    cmcCellCapsule Do(const Step& s, uint32_t category = CT_Mch)
    {
        rig.bench.bank = s.bank;
        return rig.Run(s.command, category, s.row, s.first, s.last);
    }
    // Scan list `list`: type, then the four references with mode 5.
    void ScanList(int list, uint8_t type, std::array<uint8_t, 4> channels)
    {
        // Scan lists are ScanListSize bytes apart. Byte 10 takes the type through SetField, and
        // bytes 14 to 17 hold the four slot references.
        uint8_t* e = rig.Image() + MemMap::ScanLists + MemMap::ScanListSize * list;
        SetField(e[10], 0, 15, type);
        e[12] = e[13] = SpecificChannel << 4 | SpecificChannel;
        for (int j = 0; j < 4; ++j)
            e[14 + j] = channels[j];
    }
    // Reads the raw slot reference, without the id translation that Id applies.
    uint8_t ScanRef(int list, int j) { return rig.Image()[MemMap::ScanLists + MemMap::ScanListSize * list + 14 + j]; }
    uint8_t& Favourite(int n) { return rig.Image()[MemMap::FavouriteChannels + n]; }
    void SetEmergency(int channel)
    {
        rig.Image()[MemMap::EmergencyChannel] = static_cast<uint8_t>(channel);
        // Writes both the channel byte and the assigned flag. Tests later read only the flag to
        // see whether the assignment was dropped.
        SetBit(rig.Image()[MemMap::EmergencyFlags], MemMap::EmergencyAssignedBit, true);
    }
    // Loads entry i of the kind, lets change alter it and stores it.
    template <typename Change>
    void Edit(uint32_t kind, int i, Change change)
    {
        datCh r(rig.Image());
        // The record is loaded and stored around change, so fields that change leaves alone are
        // written back as loaded.
        r.LoadRecord(kind, i);
        change(r);
        r.StoreRecord();
    }
    // What field reads from entries 0 ... count - 1 of the kind.
    template <typename Field>
    std::vector<int> Values(uint32_t kind, int count, Field field)
    {
        std::vector<int> values;
        datCh r(rig.Image());
        for (int i = 0; i < count; ++i) {
            // One record object is reused, and each LoadRecord replaces what the previous entry
            // put in it.
            r.LoadRecord(kind, i);
            values.push_back(field(r));
        }
        return values;
    }
    bool EmergencyAssigned() { return GetBit(rig.Image()[MemMap::EmergencyFlags], MemMap::EmergencyAssignedBit); }

    RecordBench rig;
};

TEST_F(RecordOperations, ChannelCommands)
{
    // Each case lays out banks and ids, then runs its steps. It then checks the ids of the first
    // slots, the bank sizes, and every question the service asked, in order.
    const struct {
        const char* name;
        bool bankOperations;
        std::vector<int> sizes;
        std::vector<int> before;
        std::vector<Step> steps;
        std::vector<int> after;
        std::vector<int> sizesAfter;
        std::vector<std::string> questions;
    } cases[] = {
        {"a copy reaching past the bank's end copies to its last channel", false, {5, 3}, {1, 2, 3, 4, 5, 6, 7, 8},
         {{100, 0, 3, 3, 6}, {101, 1, 5}}, {1, 2, 3, 4, 5, 4, 5, 8}, {5, 3}, {"GI_AppMess_Conv_Overwrite"}},
        {"five pasted onto a bank's second-to-last row paste two", false, {5, 3}, {1, 2, 3, 4, 5, 6, 7, 8},
         {{100, 0, 0, 0, 4}, {101, 1, 6}}, {1, 2, 3, 4, 5, 6, 1, 2}, {5, 3}, {"GI_AppMess_Conv_Overwrite"}},
        {"paste onto rows not in use asks nothing", false, {4, 4}, {1, 2, 0, 0}, {{100, 0, 0, 0, 1}, {101, 0, 2}},
         {1, 2, 1, 2}, {4, 4}, {}},
        {"clear", false, {4, 4}, {1, 2, 3, 4}, {{104, 0, 1, 1, 2}}, {1, 0, 0, 4}, {4, 4}, {"GI_AppMess_Conv_Clear"}},
        {"delete in a fixed bank leaves its last row blank", false, {4, 4}, {1, 2, 3, 4, 5, 6, 7, 8},
         {{105, 0, 1}}, {1, 3, 4, 0, 5, 6, 7, 8}, {4, 4}, {"GI_AppMess_Conv_Delete"}},
        {"delete with bank operations shrinks the bank", true, {4, 4}, {1, 2, 3, 4, 5, 6, 7, 8}, {{105, 0, 1}},
         {1, 3, 4, 5, 6, 7, 8, 0}, {3, 4}, {"GI_AppMess_Conv_Delete"}},
        {"delete a marked block", true, {4, 4}, {1, 2, 3, 4, 5, 6, 7, 8}, {{105, 1, 5, 5, 7}},
         {1, 2, 3, 4, 5, 0, 0, 0}, {4, 1}, {"GI_AppMess_Conv_Delete"}},
        {"delete the table's first entry", false, {240}, {1, 2, 3}, {{105, 0, 0}}, {2, 3, 0}, {240}, {"GI_AppMess_Conv_Delete"}},
        {"insert in a fixed bank pushes its last channel out", false, {4, 4}, {1, 2, 3, 4, 5, 6, 7, 8},
         {{106, 0, 1}}, {1, 0, 2, 3, 5, 6, 7, 8}, {4, 4}, {"GI_AppMess_Conv_Overflow"}},
        {"insert before a blank last row asks nothing", false, {4, 4}, {1, 2, 3, 0, 5}, {{106, 0, 0}},
         {0, 1, 2, 3, 5}, {4, 4}, {}},
        {"insert with bank operations grows the bank", true, {4, 4}, {1, 2, 3, 4, 5, 6, 7, 8}, {{106, 0, 1}},
         {1, 0, 2, 3, 4, 5, 6, 7, 8}, {5, 4}, {}},
        {"insert of a marked block", true, {4, 4}, {1, 2, 3, 4, 5, 6, 7, 8}, {{106, 1, 4, 4, 5}},
         {1, 2, 3, 4, 0, 0, 5, 6, 7, 8}, {4, 6}, {}},
        {"insert on the row after a bank's last appends", true, {2, 2}, {1, 2, 3, 4}, {{106, 0, 2}},
         {1, 2, 0, 3, 4}, {3, 2}, {}},
        {"insert on the table's last entry", false, {240}, {1}, {{106, 0, 239}}, {1}, {240}, {}},
        {"carry down a block", false, {4, 4}, {1, 2, 3, 4}, {{103, 0, 0, 0, 1}}, {3, 1, 2, 4}, {4, 4}, {}},
        {"carry up a block", false, {4, 4}, {1, 2, 3, 4}, {{102, 0, 3, 2, 3}}, {1, 3, 4, 2}, {4, 4}, {}},
        {"no carry up from a bank's first row", false, {4, 4}, {1, 2, 3, 4, 5}, {{102, 1, 4}}, {1, 2, 3, 4, 5}, {4, 4}, {}},
        {"no carry down from a bank's last row", false, {4, 4}, {1, 2, 3, 4, 5}, {{103, 0, 3}}, {1, 2, 3, 4, 5}, {4, 4}, {}},
    };
    // Rows are slot indexes over the whole table. In the first case bank 0 spans slots 0 to 4, so
    // the copy of rows 3 to 6 takes only ids 4 and 5. The paste on row 5, bank 1's first, writes
    // them to slots 5 and 6.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without bank operations, sizes stay: a delete leaves a blank at the bank's end and an
        // insert pushes its last channel out. With them, the bank shrinks or grows and later slots
        // shift.
        rig.service.bankOperations = c.bankOperations;
        Layout(c.sizes, c.before);
        // Clears questions, errors and notices from the previous case before its steps run.
        rig.ClearMessages();
        for (const Step& s : c.steps)
            Do(s);
        EXPECT_EQ(Ids(static_cast<int>(c.after.size())), c.after);
        EXPECT_EQ(Sizes(static_cast<int>(c.sizesAfter.size())), c.sizesAfter);
        EXPECT_EQ(rig.service.asked, c.questions);
        // No case may report an error; each may only ask its questions.
        EXPECT_TRUE(rig.service.errors.empty());
    }
}

// A copy tells the service which entries went to the clipboard (other programs may want them);
// a paste the service takes from outside leaves the record clipboard's entries where they are.
TEST_F(RecordOperations, CopyTellsWhatWentAndAPasteFromOutsidePastesNothingElse)
{
    rig.service.bankOperations = false;
    Layout({4, 4}, {1, 2, 3, 4, 5, 6, 7, 8});
    // Copies rows 5 and 6 of bank 1, which the service records as the channel kind, first entry 5
    // and count 2.
    Do({100, 1, 5, 5, 6});
    EXPECT_EQ(rig.service.copied, (std::vector<BenchRecordService::Copied>{{ChannelKind(), 5, 2}}));
    rig.service.outsidePaste = true;
    // With outsidePaste set, the service takes the paste itself and records row 1.
    Do({101, 0, 1});
    EXPECT_EQ(rig.service.outsidePastes, (std::vector<int>{1}));
    EXPECT_EQ(Ids(8), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8})) << "the outside paste took the command";
    rig.service.outsidePaste = false;
    // With the outside paste off, the same paste writes the copied ids 6 and 7 onto rows 1 and 2.
    Do({101, 0, 1});
    EXPECT_EQ(Ids(8), (std::vector<int>{1, 6, 7, 4, 5, 6, 7, 8})) << "nothing from outside: the record clipboard pastes";
}

// The Delete question names the rows as the number column shows them.
TEST_F(RecordOperations, DeleteQuestionNamesItsRows)
{
    const struct {
        const char* name;
        bool bankOperations;
        Step step;
        std::string named;
    } cases[] = {
        {"one row of a fixed bank", false, {105, 0, 1}, "2"},
        {"one row with bank operations", true, {105, 0, 1}, "1-2"},
        {"a block of the second bank", true, {105, 1, 5, 5, 7}, "2-2 \x96 2-4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rig.service.bankOperations = c.bankOperations;
        Layout({4, 4}, {1, 2, 3, 4, 5, 6, 7, 8});
        rig.ClearMessages();
        // In a fixed bank the name is the row plus one. With bank operations it is bank-position:
        // row 1 gives 1-2, and rows 5 and 7 in the second bank of size 4 give positions 2 and 4.
        Do(c.step);
        EXPECT_EQ(rig.service.namedRows, std::vector<std::string>{c.named});
    }
}

TEST_F(RecordOperations, CancelledQuestionsChangeNothing)
{
    for (const int command : {101, 104, 105, 106}) {
        SCOPED_TRACE(command);
        Layout({4, 4}, {1, 2, 3, 4, 5, 6, 7, 8});
        // A copy comes first, so the paste has something to paste and every command meets a full
        // bank and asks.
        Do({100, 0, 0});
        // The next question is answered no.
        rig.service.answers = {false};
        Do({command, 0, 1});
        EXPECT_EQ(Ids(8), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
        EXPECT_TRUE(rig.bench.StatusTexts().size() == 1);  // only the copy's
        rig.ClearMessages();
    }
}

TEST_F(RecordOperations, StatusLinesOfTheCommands)
{
    Layout({4, 4}, {1, 2, 3, 4});
    const struct {
        int command;
        const char* key;
    } cases[] = {{100, "GI_AppMess_S_Copy"}, {101, "GI_AppMess_S_Paste"}, {104, "GI_AppMess_S_Clear"},
                 {105, "GI_AppMess_S_Delete"}, {106, "GI_AppMess_S_Insert"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        rig.ClearMessages();
        Do({c.command, 0, 1});
        // Each command writes exactly one status line, the language store's line for its key.
        ASSERT_EQ(rig.bench.StatusTexts(), std::vector<std::string>{rig.bench.language.store().Line(c.key, 0)});
        const cmcEvent status = rig.bench.EventsOf(ev::StatusText)[0];
        EXPECT_EQ(status.object, static_cast<std::intptr_t>(ColorWindowText));
        EXPECT_EQ(status.value, static_cast<std::intptr_t>(ColorBtnFace));
    }
}

// Scan-list, favourite, priority and emergency references keep naming the channel they named.
TEST_F(RecordOperations, ReferencesFollowTheirChannels)
{
    const struct {
        const char* name;
        bool bankOperations;
        Step step;
        uint32_t category;
    } cases[] = {
        {"insert in a fixed bank", false, {106, 1, 7}, CT_Mch},
        {"insert growing the bank", true, {106, 0, 1, 0, 2}, CT_Mch},
        {"delete in a fixed bank", false, {105, 0, 0}, CT_Mch},
        {"delete shrinking the bank", true, {105, 0, 0}, CT_Mch},
        {"carry down", false, {103, 0, 2, 2, 3}, CT_Mch},
        {"carry up", true, {102, 1, 8, 7, 8}, CT_Mch},
        {"bank move down", true, {103, 0, 0}, CT_BankOp},
        {"bank move up", true, {102, 1, 1}, CT_BankOp},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rig.service.bankOperations = c.bankOperations;
        // Two banks of 6 and 7 slots, with ids 1 to 13 in slots 0 to 12.
        Layout({6, 7}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
        ScanList(0, PriorityScan, {2, 3, 5, 7});
        ScanList(15, PriorityScan, {1, 10, 11, 4});
        // Favourites, priority A and B and the emergency channel name slots 1, 4, 6, 11, 3, 8 and
        // 9.
        for (int n = 0; n < 4; ++n)
            Favourite(n) = static_cast<uint8_t>(std::array{1, 4, 6, 11}[n]);
        rig.Image()[MemMap::PriorityA] = 3;
        rig.Image()[MemMap::PriorityB] = 8;
        SetEmergency(9);
        std::vector<int> named;  // the ids the references name
        // Translates every reference into the id of the slot it names, so the comparison holds
        // only if each reference was rewritten to follow its channel.
        auto collect = [&] {
            std::vector<int> ids;
            for (const int list : {0, 15})
                for (int j = 0; j < 4; ++j)
                    ids.push_back(Id(ScanRef(list, j)));
            for (int n = 0; n < 4; ++n)
                ids.push_back(Id(Favourite(n)));
            for (const int at : {MemMap::PriorityA, MemMap::PriorityB, MemMap::EmergencyChannel})
                ids.push_back(Id(rig.Image()[at]));
            return ids;
        };
        named = collect();
        rig.ClearMessages();
        Do(c.step, c.category);
        // Same ids in the same order, even though the slot numbers behind them changed.
        EXPECT_EQ(collect(), named);
        // None of these steps drops the emergency channel, so its flag stays and no notice is
        // given.
        EXPECT_TRUE(EmergencyAssigned());
        EXPECT_TRUE(rig.service.notices.empty());
        EXPECT_TRUE(rig.service.errors.empty());
    }
}

TEST_F(RecordOperations, DroppedReferencesAreResetAndTold)
{
    const struct {
        const char* name;
        uint8_t scanType;
        Step step;
        std::array<uint8_t, 4> refs;
        std::array<uint8_t, 4> after;
        bool notice;
    } cases[] = {
        {"deleting channel 10 renumbers 12 to 11", PriorityScan, {105, 0, 10}, {20, 21, 12, 30}, {19, 20, 11, 29}, false},
        {"deleting the priority-1 channel resets it", PriorityScan, {105, 0, 10}, {20, 21, 10, 30}, {19, 20, 0, 29}, true},
        {"a scan type without priority channels is not told", 1, {105, 0, 10}, {20, 21, 10, 30}, {19, 20, 0, 29}, false},
        {"the channel pushed out of a fixed bank", PriorityScan, {106, 0, 0}, {39, 1, 2, 40}, {0, 2, 3, 40}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Two fixed banks of 40 empty slots. References move by slot position whether the channel
        // is in use or not.
        Layout({40, 40}, {});
        ScanList(0, c.scanType, c.refs);
        rig.ClearMessages();
        // Deleting row 10 of bank 0 lowers references 20, 21 and 12 by one and resets 10 to 0.
        // Inserting at row 0 pushes slot 39 out, so 39 is reset, 1 and 2 move up one, and 40, in
        // bank 1, stays.
        Do(c.step);
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(ScanRef(0, j), c.after[j]) << j;
        // Only a reset under PriorityScan brings the MchSelSettingInit notice. A plain
        // renumbering, or a reset under type 1, brings none.
        EXPECT_EQ(rig.service.notices, c.notice ? std::vector<std::string>{"GI_AppMess_MchSelSettingInit"}
                                                 : std::vector<std::string>{});
    }
}

TEST_F(RecordOperations, SpecialChannels)
{
    Layout({8}, {1, 2, 3, 4, 5, 6, 7, 8});
    rig.Image()[MemMap::PriorityA] = 2;
    // Clearing keeps the slot, so priority A still points at slot 2 though it is now blank.
    Do({104, 0, 2});
    EXPECT_EQ(Id(2), 0) << "cleared";
    EXPECT_EQ(rig.Image()[MemMap::PriorityA], 2) << "the cleared channel stays priority A";

    Layout({8}, {1, 2, 3, 4, 5, 6, 7, 8});
    // Carrying slot 2 down swaps it with slot 3, leaving ids 1, 2, 4, 3 and priority A at 3.
    Do({103, 0, 2});
    EXPECT_EQ(rig.Image()[MemMap::PriorityA], 3) << "the mark moves down with its channel";

    rig.ClearMessages();
    // Rows 2 to 4 include slot 3, priority A's channel, so the whole delete is refused with
    // DelPrio.
    Do({105, 0, 2, 2, 4});
    EXPECT_EQ(rig.service.errors, std::vector<std::string>{"GI_AppMess_ChErr_DelPrio"});
    EXPECT_EQ(Ids(8), (std::vector<int>{1, 2, 4, 3, 5, 6, 7, 8})) << "nothing deleted";

    rig.ClearMessages();
    // Inserting five at row 0 of the bank of 8 would push out its last five slots, priority A's
    // included, so it is refused the same way.
    Do({106, 0, 0, 0, 4});
    EXPECT_EQ(rig.service.errors, std::vector<std::string>{"GI_AppMess_ChErr_DelPrio"}) << "pushed out";
    EXPECT_EQ(Id(0), 1);

    SetEmergency(7);
    rig.ClearMessages();
    // Slot 7 is the bank's last, so a single insert at row 0 pushes the emergency channel out. Its
    // flag is cleared and the service notified.
    Do({106, 0, 0});
    EXPECT_FALSE(EmergencyAssigned()) << "the emergency channel was pushed out";
    EXPECT_EQ(rig.service.notices, std::vector<std::string>{"GI_AppMess_MchSelSettingInit"});

    SetEmergency(5);
    rig.ClearMessages();
    Do({105, 0, 5});
    EXPECT_FALSE(EmergencyAssigned()) << "the emergency channel was deleted";
    EXPECT_EQ(rig.service.notices, std::vector<std::string>{"GI_AppMess_MchSelSettingInit"});

    // A growing bank pushes the table's last slot past its end, where no slot exists.
    rig.service.bankOperations = true;
    SetEmergency(239);
    rig.ClearMessages();
    Do({106, 0, 0});
    EXPECT_FALSE(EmergencyAssigned());
    EXPECT_EQ(rig.service.notices, std::vector<std::string>{"GI_AppMess_MchSelSettingInit"});
}

class RecordOperationsRIva446 : public RecordOperations {
protected:
    // Model 3 selects ChannelRIva446 through ChannelKindOfModel.
    RecordOperationsRIva446() : RecordOperations(3) {}
};

// Each inserted channel is checked against the pool as the one before left it; when the second
// of two does not fit, the first is taken back too.
TEST_F(RecordOperationsRIva446, AnInsertThePoolCannotHoldIsRefusedWhole)
{
    rig.service.bankOperations = true;
    Layout({16}, {1, 2, 3});
    cmcEeprom& image = rig.bench.controller.image;
    // True once, after packing, the pool has room for one channel but its used size plus 22 + 36
    // would pass UsedLimit.
    auto fitsOneNotTwo = [&] {
        Pack(image, 3);
        const int used = GetWord(rig.Image(), pool::UsedSize);
        return PoolHasRoom(rig.Image(), ChannelKind(), 1) && used + 22 + 36 > pool::UsedLimit;
    };
    int aliases = 0;
    // Raises the alias count one step at a time, from 0 up to AliasSlots, until the pool sits at
    // that boundary. The assertion below fails if no count gets there.
    for (; aliases <= MemMap::AliasSlots && !fitsOneNotTwo(); ++aliases)
        SetAliasCount(rig.Image(), aliases);
    ASSERT_TRUE(fitsOneNotTwo()) << "no alias count brings the pool to the boundary";
    // Full copy of the image, so the refused insert can be checked to change no byte at all, sizes
    // and aliases included.
    std::vector<uint8_t> before(rig.Image(), rig.Image() + cmcEeprom::ImageSize);

    // A block of two: the first alone would fit, so the unchanged image shows the first was taken
    // back when the second failed.
    Do({106, 0, 0, 0, 1});
    EXPECT_EQ(rig.service.errors, std::vector<std::string>{"GI_AppMess_ChErr_Overflow"});
    EXPECT_EQ(std::memcmp(before.data(), rig.Image(), before.size()), 0) << "the image is as it was";

    rig.ClearMessages();
    Do({106, 0, 0});
    EXPECT_TRUE(rig.service.errors.empty()) << "one channel still fits";
    // A single insert fits and grows the bank from 16 to 17.
    EXPECT_EQ(Sizes(1), std::vector<int>{17});
    EXPECT_FALSE(Pack(image, 3));
}

TEST_F(RecordOperationsRIva446, PriorityChannelsMeanNothingHere)
{
    rig.service.bankOperations = true;
    Layout({4}, {1, 2, 3, 4});
    rig.Image()[MemMap::PriorityA] = 1;
    // On this model priority A does not block a delete of its slot, whereas the LMR test above
    // refuses such a delete with DelPrio.
    Do({105, 0, 1});
    EXPECT_TRUE(rig.service.errors.empty());
    EXPECT_EQ(Ids(4), (std::vector<int>{1, 3, 4, 0}));
    EXPECT_EQ(Sizes(1), std::vector<int>{3});
}

TEST_F(RecordOperations, GrowingBeyondTheTableIsRefusedWhole)
{
    rig.service.bankOperations = true;
    // 239 channels in banks of 200 and 39. One more fits the 240-slot table but two do not, so the
    // block of two changes no size and no id.
    Layout({200, 39}, {1, 2, 3});
    Do({106, 0, 0, 0, 1});
    EXPECT_EQ(rig.service.errors, std::vector<std::string>{"GI_AppMess_ChErr_Overflow"});
    EXPECT_EQ(Sizes(2), (std::vector<int>{200, 39}));
    EXPECT_EQ(Ids(3), (std::vector<int>{1, 2, 3}));
    rig.ClearMessages();
    Do({106, 0, 0});
    EXPECT_TRUE(rig.service.errors.empty());
    EXPECT_EQ(TotalChannels(rig.Image()), 240);
}

TEST_F(RecordOperations, AliasCommands)
{
    // Reads alias ids for the entries in use only, AliasCount of them.
    auto ids = [&] { return Values(RecordKind::MdcAlias, AliasCount(rig.Image()), [](const datCh& r) { return r.alias.id; }); };
    const struct {
        const char* name;
        int count;
        Step step;
        std::vector<int> after;  // ids of the aliases in use; 0 for a blank one
        std::vector<std::string> errors;
    } cases[] = {
        {"insert", 3, {106, 0, 1}, {1, 0, 2, 3}, {}},
        {"insert past the last appends", 3, {106, 0, 7}, {1, 2, 3, 0}, {}},
        {"insert into none", 0, {106, 0, 0}, {0}, {}},
        {"delete a block", 3, {105, 0, 0, 0, 1}, {3}, {}},
        {"delete past the last does nothing", 3, {105, 0, 3}, {1, 2, 3}, {}},
        {"carry down", 3, {103, 0, 1}, {1, 3, 2}, {}},
        {"100 aliases refuse a block of two whole", 99, {106, 0, 0, 0, 1}, {}, {"GI_AppMess_ChErr_Overflow"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetAliasCount(rig.Image(), c.count);
        for (int i = 0; i < c.count; ++i)
            Edit(RecordKind::MdcAlias, i, [&](datCh& r) { r.alias.id = static_cast<uint16_t>(i + 1); });
        rig.ClearMessages();
        // Insert at row 1 of three gives 1, 0, 2, 3. A row past the last appends, and a delete
        // past the last changes nothing.
        Do(c.step, CT_MDC_Alias);
        EXPECT_EQ(rig.service.errors, c.errors);
        if (c.errors.empty()) {
            EXPECT_EQ(ids(), c.after);
        } else {
            // On a refusal only the count is checked, and it must stay as set.
            EXPECT_EQ(AliasCount(rig.Image()), c.count);
        }
    }
}

TEST_F(RecordOperations, FixedListCommands)
{
    auto patterns = [&](int n) { return Values(RecordKind::UserChar, n, [](const datCh& r) { return r.userChar.pattern; }); };
    // Sixteen user characters with patterns 1 to 16.
    for (int i = 0; i < 16; ++i)
        Edit(RecordKind::UserChar, i, [&](datCh& r) { r.userChar.pattern = static_cast<uint16_t>(i + 1); });
    // Insert at row 14: after the Overflow question, pattern 15 moves to slot 15 and pattern 16
    // falls off the end.
    Do({106, 0, 14}, CT_CEdit);
    EXPECT_EQ(rig.service.asked, std::vector<std::string>{"GI_AppMess_Conv_Overflow"}) << "the last is pushed out";
    EXPECT_EQ(patterns(16).back(), 15);
    // Delete at row 0 shifts every pattern up one, so slots 0 to 2 read 2, 3 and 4.
    Do({105, 0, 0}, CT_CEdit);
    EXPECT_EQ(patterns(3), (std::vector<int>{2, 3, 4}));

    // A kind without the Clear flag is copied and pasted only.
    rig.ClearMessages();
    for (const int command : {104, 105, 106})
        Do({command, 0, 1}, CT_DTMF);
    // None of the three asks a question or writes a status line, so none of them acted.
    EXPECT_TRUE(rig.service.asked.empty());
    EXPECT_TRUE(rig.bench.StatusTexts().empty());
}

// Lists other than channels and aliases: copy, paste and carry on their first and last entries.
TEST_F(RecordOperations, NamedListsOnTheirFirstAndLastEntries)
{
    const struct {
        uint32_t category;
        uint32_t kind;
    } cases[] = {
        {CT_DTMF, RecordKind::Dtmf},         {CT_Scan, RecordKind::ScanList},
        {CT_RX_Code, RecordKind::RxCode},    {CT_TX_Code, RecordKind::TxCode},
        {CT_2Tone_Code, RecordKind::TwoTone}, {CT_MSK_IdGroup, RecordKind::MskGroup},
        {CT_MSK_CallList, RecordKind::MskCall}, {CT_MSK_Msg_ShortTxt, RecordKind::MskShortText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // KindInfo gives the entry count and the first and last rows of the list, which need not
        // start at entry 0.
        const RecordKindInfo& info = KindInfo(c.kind);
        datCh r(rig.Image());
        auto name = [&](int i) {
            r.LoadRecord(c.kind, i);
            return std::string(reinterpret_cast<char*>(r.name), 8);
        };
        // Names every entry N0, N1 and so on, padded to eight characters, so moves show up as
        // changed names.
        for (int i = 0; i < info.entries; ++i) {
            r.LoadRecord(c.kind, i);
            std::string text = "N" + std::to_string(i);
            text.resize(8, ' ');
            std::memcpy(r.name, text.data(), 8);
            r.StoreRecord();
        }
        const std::string first = name(info.first);
        const std::string second = name(info.first + 1);
        const std::string last = name(info.last);
        // Carrying the first row up or the last row down has nowhere to go and must leave both
        // names as they were.
        Do({102, 0, info.first}, c.category);
        Do({103, 0, info.last}, c.category);
        EXPECT_EQ(name(info.first), first) << "nothing above the first";
        EXPECT_EQ(name(info.last), last) << "nothing below the last";
        // A carry down on the first row swaps it with the second.
        Do({103, 0, info.first}, c.category);
        EXPECT_EQ(name(info.first), second);
        EXPECT_EQ(name(info.first + 1), first);
        // Entry first + 1 now holds the original first name. Copying it and pasting on the last
        // row overwrites the last name with it.
        Do({100, 0, info.first + 1}, c.category);
        Do({101, 0, info.last}, c.category);
        EXPECT_EQ(name(info.last), first);
        if (info.first > 0) {
            EXPECT_EQ(name(0), "N0      ") << "entry 0 is outside the list";
        }
    }
}

TEST_F(RecordOperations, BankMoveCarriesSizesFlagsNamesAndChannels)
{
    rig.service.bankOperations = true;
    // Banks of 2, 3 and 1 hold ids 1 and 2, ids 3 to 5, and id 6.
    Layout({2, 3, 1}, {1, 2, 3, 4, 5, 6});
    SetBankFlag(rig.Image(), 1, true);
    datCh name(rig.Image());
    name.LoadRecord(RecordKind::Bank, 1);
    std::memcpy(name.name, "SECOND  ", 8);
    name.StoreRecord();
    // Moves banks 0 and 1 down one. Bank 2, size 1 with id 6, comes first, and the flag and name
    // of the old bank 1 travel with it to bank 2.
    const cmcCellCapsule capsule = Do({103, 0, 0, 0, 1}, CT_BankOp);
    EXPECT_EQ(Sizes(3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Ids(6), (std::vector<int>{6, 1, 2, 3, 4, 5}));
    EXPECT_FALSE(BankFlag(rig.Image(), 1));
    EXPECT_TRUE(BankFlag(rig.Image(), 2));
    name.LoadRecord(RecordKind::Bank, 2);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(name.name), 8), "SECOND  ");
    // The returned selection follows the moved block from rows 0 and 1 to rows 1 and 2.
    EXPECT_EQ(capsule.selectionFirst, 1);
    EXPECT_EQ(capsule.selectionLast, 2);
    // Time is advanced before the check, and exactly one bank node text event is expected by then.
    rig.bench.time.Advance(100);
    ASSERT_EQ(rig.bench.EventsOf(ev::UpdateBankNodeTexts).size(), 1u);
    EXPECT_EQ(rig.bench.EventsOf(ev::UpdateBankNodeTexts)[0].Text(), "2: BANK 1  ");
}

TEST_F(RecordOperations, MenuItemStates)
{
    Layout({4, 4}, {1, 2, 3, 4, 5});
    SetAliasCount(rig.Image(), 2);
    // Bank 1 is current and spans rows 4 to 7, so rows 4 and 7 are its first and last.
    rig.bench.bank = 1;
    const struct {
        const char* name;
        uint32_t item;
        uint32_t category;
        int row;
        bool disabled;
    } cases[] = {
        {"carry up on a bank's first row", CL_PMenu_CarryUp, CT_Mch, 4, true},
        {"carry up on its second", CL_PMenu_CarryUp, CT_Mch, 5, false},
        {"carry down on its last", CL_PMenu_CarryDown, CT_Mch, 7, true},
        {"copy on a new row", CL_PMenu_Copy, CT_Mch, 8, true},
        {"copy on a channel", CL_PMenu_Copy, CT_Mch, 6, false},
        {"paste with an empty clipboard", CL_PMenu_Paste, CT_Mch, 5, true},
        {"receive code 0", CL_PMenu_Copy, CT_RX_Code, 0, true},
        {"MSK status 23", CL_PMenu_Delete, CT_MSK_Msg_Status, 23, true},
        {"alias beyond those in use", CL_PMenu_Clear, CT_MDC_Alias, 2, true},
        {"carry down on the last alias", CL_PMenu_CarryDown, CT_MDC_Alias, 1, true},
        {"insert on a new alias row", CL_PMenu_Insert, CT_MDC_Alias, 2, false},
        {"delete on a list without the Clear flag", CL_PMenu_Delete, CT_DTMF, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rig.ItemDisabled(c.item, c.category, c.row), c.disabled);
    }
    // Copying a channel row fills the clipboard. Paste is then enabled on channel rows but stays
    // disabled for DTMF, another kind.
    Do({100, 1, 5});
    EXPECT_FALSE(rig.ItemDisabled(CL_PMenu_Paste, CT_Mch, 6));
    EXPECT_TRUE(rig.ItemDisabled(CL_PMenu_Paste, CT_DTMF, 6)) << "another kind";
}

TEST(PoolCapacity, RuleAtItsBoundary)
{
    // Cases sit on each side of a boundary. A channel needs 36 bytes left under UsedLimit and a
    // fixed part at least 23 below it, and an alias needs 12 bytes. Other kinds need only a used
    // size not above the limit.
    const struct {
        const char* name;
        uint32_t kind;
        int fixedEnd;
        int used;
        int n;
        bool room;
    } cases[] = {
        {"channel: 36 bytes left", RecordKind::ChannelLmr, 1000, pool::UsedLimit - 36, 1, true},
        {"channel: 35 bytes left", RecordKind::ChannelLmr, 1000, pool::UsedLimit - 35, 1, false},
        {"two channels", RecordKind::ChannelVeltPmr, 1000, pool::UsedLimit - 72, 2, true},
        {"two channels, a byte short", RecordKind::ChannelVeltPmr, 1000, pool::UsedLimit - 71, 2, false},
        {"channel: fixed part 23 below the limit", RecordKind::ChannelPmr, pool::UsedLimit - 23, 1000, 1, true},
        {"channel: fixed part 22 below the limit", RecordKind::ChannelPmr, pool::UsedLimit - 22, 1000, 1, false},
        {"alias: 12 bytes left", RecordKind::MdcAlias, 1000, pool::UsedLimit - 12, 1, true},
        {"alias: 11 bytes left", RecordKind::MdcAlias, 1000, pool::UsedLimit - 11, 1, false},
        {"alias: fixed part at the limit", RecordKind::MdcAlias, pool::UsedLimit, 1000, 1, false},
        {"other kind in a full pool", RecordKind::UserChar, 1000, pool::UsedLimit, 5, true},
        {"other kind in an overflowed pool", RecordKind::UserChar, 1000, pool::UsedLimit + 1, 1, false},
    };
    cmcEeprom image;
    image.Resize(cmcEeprom::ImageSize);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetWord(image.Data(), pool::FixedEnd, static_cast<uint16_t>(c.fixedEnd));
        SetWord(image.Data(), pool::UsedSize, static_cast<uint16_t>(c.used));
        EXPECT_EQ(PoolHasRoom(image.Data(), c.kind, c.n), c.room);
    }
    SetWord(image.Data(), pool::FixedEnd, 1000);
    SetWord(image.Data(), pool::UsedSize, pool::UsedLimit - 80);
    // With 80 bytes left, two channels of 36 fit in 72, and a third would need 108, so the largest
    // fit of the 10 asked is 2.
    EXPECT_EQ(LargestFit(image.Data(), RecordKind::ChannelLmr, 10), 2);
    SetWord(image.Data(), pool::UsedSize, pool::UsedLimit + 1);
    // An overflowed pool gives -1, not 0.
    EXPECT_EQ(LargestFit(image.Data(), RecordKind::ChannelLmr, 10), -1);
}

class BankResizing : public RecordOperations {};

TEST_F(BankResizing, LimitsAndMessages)
{
    // Bank 0 holds ids 1 and 2 and two blanks, and bank 1 starts with id 5.
    Layout({4, 4}, {1, 2, 0, 0, 5});
    rig.Image()[MemMap::PriorityA] = 2;
    Pack(rig.bench.controller.image, 0);
    BankSizeLimits limits = LimitsOfBank(rig.Image(), 0, ChannelKind());
    const int room = limits.room;
    EXPECT_EQ(limits.removable, 1) << "channel 3 is priority A";
    // 232 is the table's free slots, 240 less the 8 in the banks.
    EXPECT_TRUE(room > 0 && room < 232) << "the pool allows fewer than the free slots";
    EXPECT_TRUE(PoolHasRoom(rig.Image(), ChannelKind(), room));
    EXPECT_FALSE(PoolHasRoom(rig.Image(), ChannelKind(), room + 1));
    SetWord(rig.Image(), pool::UsedSize, 15300);
    limits = LimitsOfBank(rig.Image(), 0, ChannelKind());
    EXPECT_EQ(limits.room, 0) << "an overflowed pool leaves no room, never less";
    EXPECT_EQ(limits.largest, 4);

    const struct {
        const char* name;
        int size;
        int result;
        std::vector<std::string> errors;
    } cases[] = {
        {"shrink into a channel in use", 1, 3, {"GI_AppMess_ChErr_NotBlank"}},
        {"shrink below zero", -1, 3, {"GI_AppMess_ChErr_NoCh"}},
        {"grow", 6, 6, {}},
        {"grow past the pool's room", 300, 4 + room, {"GI_AppMess_ChErr_Overflow"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Layout({4, 4}, {1, 2, 0, 0, 5});
        rig.Image()[MemMap::PriorityA] = 2;
        rig.ClearMessages();
        // Shrinking to 1 removes blank slot 3 and stops at slot 2, priority A's, leaving 3 with
        // NotBlank; -1 also ends at 3, with NoCh. Growing past the pool ends at 4 + room with
        // Overflow.
        ResizeBank(rig.service, rig.bench.controller.image, 0, 0, c.size);
        EXPECT_EQ(BankSize(rig.Image(), 0), c.result);
        EXPECT_EQ(Id(BankFirst(rig.Image(), 1)), 5) << "the next bank keeps its channels";
        EXPECT_EQ(rig.service.errors, c.errors);
    }
}

class RecordOperationsVeltPmr : public RecordOperations {
protected:
    RecordOperationsVeltPmr() : RecordOperations(2) {}
};

TEST_F(RecordOperationsVeltPmr, InsertIntoAFullTableOverflows)
{
    rig.service.bankOperations = true;
    // One bank fills the 240-slot table, so the insert has no slot left and is refused with ids
    // unchanged.
    Layout({240}, {1, 2});
    Do({106, 0, 0});
    EXPECT_EQ(rig.service.errors, std::vector<std::string>{"GI_AppMess_ChErr_Overflow"});
    EXPECT_EQ(Ids(3), (std::vector<int>{1, 2, 0}));
}

// An inserted or cleared channel is the blank image's entry at its index, whatever that holds:
// the defaults of RIva446 have their first sixteen channels in use.
class BlankEntries : public RecordOperations, public ::testing::WithParamInterface<int> {
protected:
    BlankEntries() : RecordOperations(GetParam()) {}

    // Compares the image's entry at index with the blank image's entry at the same index, field by
    // field.
    void ExpectBlankEntry(int index)
    {
        datCh blank(rig.service.blank.Data());
        blank.LoadRecord(ChannelKind(), index);
        datCh entry(rig.Image());
        entry.LoadRecord(ChannelKind(), index);
        EXPECT_EQ(entry.inUse, blank.inUse) << index;
        EXPECT_EQ(entry.rxFrequency, blank.rxFrequency) << index;
        EXPECT_EQ(entry.txFrequency, blank.txFrequency) << index;
        EXPECT_EQ(std::memcmp(entry.name, blank.name, sizeof entry.name), 0) << index;
        EXPECT_EQ(entry.channel.digitalSignalling, blank.channel.digitalSignalling) << index;
    }
};

TEST_P(BlankEntries, InsertedAndClearedChannelsAreTheBlankImagesEntries)
{
    const struct {
        int model;
        bool inUse;
        // Only model 3's blank has entry 3 in use, at 446,043,750 Hz. The other models' blanks
        // hold an unused entry with frequency 0.
        int32_t rxFrequency;
    } expected[] = {{0, false, 0}, {1, false, 0}, {2, false, 0}, {3, true, 446'043'750}};
    const auto& e = expected[GetParam()];
    rig.service.bankOperations = true;
    Layout({8}, {1, 2, 3, 4, 5, 6, 7, 8});
    // Insert at row 3 and clear at row 5 both write the blank image's entry for that index.
    Do({106, 0, 3});
    ExpectBlankEntry(3);
    Do({104, 0, 5});
    ExpectBlankEntry(5);
    datCh entry(rig.Image());
    entry.LoadRecord(ChannelKind(), 3);
    EXPECT_EQ(entry.inUse, e.inUse);
    EXPECT_EQ(entry.rxFrequency, e.rxFrequency);
    EXPECT_EQ(Id(4), 4) << "the channel that was at the index moved up";
}

// Runs the suite once for each of the four models 0 to 3.
INSTANTIATE_TEST_SUITE_P(EveryModel, BlankEntries, ::testing::Values(0, 1, 2, 3));

} // namespace
