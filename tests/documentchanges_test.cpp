// Undo and redo of the document: the changed bytes of each user action, random sequences of
// edits of every kind taken back and done again on each model variant, the modified state at
// every step, and steps named in the words of the pages.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "cells/CellIds.h"
#include "core/ChangeFollower.h"
#include "core/DocumentChanges.h"
#include "core/ImageHistory.h"
#include "core/StepNames.h"
#include "model/BankQueries.h"
#include "model/CellValue.h"
#include "model/MemoryMap.h"
#include "support/RecordBench.h"

namespace {

// A zeroed image of `size` bytes.
struct ZeroImage : cmcEeprom {
    // Resize clears the buffer, as the eeprom tests show, so every byte starts at zero and only
    // the bytes a case sets differ.
    explicit ZeroImage(int32_t size) { Resize(size); }
};

// One ChangedRanges case: a name for the trace, the bytes set to 1 in the second image, and the
// inclusive runs expected back.
struct RangeCase {
    const char* name;
    std::vector<int32_t> changed; // addresses set to 1
    std::vector<AddressRange> ranges;
};

// The cases pin down the joining rule: changed bytes 10 and 18, with seven unchanged bytes between
// them, make one range, while 10 and 19, with eight between them, make two. Bytes 63 and 64 still
// form one run across the boundary the case name speaks of.
const RangeCase RangeCases[] = {
    {"Nothing", {}, {}},
    {"FirstByte", {0}, {{0, 0}}},
    {"LastByte", {199}, {{199, 199}}},
    {"AcrossScanBlocks", {63, 64}, {{63, 64}}},
    {"ShortGapJoined", {10, 18}, {{10, 18}}},
    {"LongGapSplits", {10, 19}, {{10, 10}, {19, 19}}},
    {"ManyRuns", {0, 1, 2, 100, 150, 199}, {{0, 2}, {100, 100}, {150, 150}, {199, 199}}},
};

TEST(ImageHistory, ChangedRanges)
{
    for (const RangeCase& c : RangeCases) {
        SCOPED_TRACE(c.name);
        ZeroImage first(200);
        ZeroImage second(200);
        for (const int32_t at : c.changed)
            second.SetByte(at, 1);
        // Both images have 200 bytes, so every changed address is a valid address in each.
        const std::vector<AddressRange> ranges = ChangedRanges(first, second);
        ASSERT_EQ(ranges.size(), c.ranges.size());
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            EXPECT_EQ(ranges[i].first, c.ranges[i].first);
            EXPECT_EQ(ranges[i].last, c.ranges[i].last);
        }
    }
}

TEST(ImageHistory, KeepsOnlyTheChangedBytes)
{
    ZeroImage image(cmcEeprom::ImageSize);
    ImageHistory history;
    history.Start(image);
    // Record compares against the state kept at Start and gives null when no byte differs.
    EXPECT_EQ(history.Record(image), nullptr) << "nothing changed";
    constexpr int Edits = 1000;
    for (int i = 0; i < Edits; ++i) {
        // The value i % 250 + 1 runs from 1 to 250 and is never 0, so each SetByte really changes
        // its zeroed byte and each Record must return a step. The addresses, 40 apart, never join
        // into one range.
        image.SetByte(i * 40, static_cast<uint8_t>(i % 250 + 1));
        ASSERT_NE(history.Record(image), nullptr);
    }
    // Each step holds one single-byte range plus two bytes, so 1000 steps cost 1000 *
    // (sizeof(AddressRange) + 2) bytes rather than a copy of the image per step.
    EXPECT_EQ(history.KeptBytes(), Edits * (sizeof(AddressRange) + 2));
}

// Types `text` into a channel cell of the bank the bench's sheet answers with.
void Type(RecordBench& rig, uint32_t id, int row, const std::string& text)
{
    // The capsule comes from the bench for this cell. It is marked as typed text before Act
    // applies it, so the text goes through the same path as a user's typing.
    cmcCellObj cell = CellTestBench::Cell(CT_Mch, id, row);
    cmcCellCapsule capsule = rig.bench.Action(cell);
    capsule.inputKind = CellInput::Typed;
    capsule.input = text;
    rig.bench.Act(capsule);
}

// The document's image through random user actions on one model variant.
class UndoProperty : public ::testing::TestWithParam<int> {
protected:
    // rig is declared before changes, so the bench's image exists when changes is built on it. The
    // namer returns an empty place because these tests check bytes, not names.
    UndoProperty()
        : rig(GetParam()), changes(Image(), [](const cmcEeprom&, const cmcEeprom&, const ActedCell&) { return StepPlace{}; })
    {
    }

    cmcEeprom& Image() { return rig.bench.controller.image; }

    void Press(uint32_t id, int row, int32_t key)
    {
        cmcCellObj cell = CellTestBench::Cell(CT_Mch, id, row);
        cmcCellCapsule capsule = rig.bench.Action(cell, key);
        rig.bench.Act(capsule);
    }

    // One user action of a random kind: typed values, stepped lists, record and bank operations.
    void RandomAction(std::mt19937& random)
    {
        // pick(n) yields 0 to n - 1 from the generator's next value, so a seed gives the same
        // actions on every run.
        auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        // Mostly the first bank, on its rows and the new row after them, where edits take.
        const int bank = pick(3) == 0 ? pick(MemMap::Banks) : 0;
        rig.bench.bank = bank;
        rig.service.bankOperations = pick(2) == 0;
        // Rows run from 0 to the bank's size inclusive. The last value is the empty row after the
        // existing entries, where typing adds an entry.
        const int row = pick(BankSize(rig.Image(), bank) + 1);
        // Variant 1 uses the cell ids with the _Pmr suffix; the other variants use the plain ids.
        const bool pmr = GetParam() == 1;
        // Cases 0 to 2 each take one fifth of the actions, and the default takes the remaining two
        // fifths for menu commands.
        switch (pick(5)) {
        case 0: {
            // Either band: the variant takes the one it has.
            const int mhz = (pick(2) == 0 ? 140 : 440) + pick(30);
            // mhz is 140 to 169 or 440 to 469. The fraction is a multiple of 125 below 10000, so,
            // for example, 150 with a pick of 4 types "150.500".
            Type(rig, pmr ? CL_Mch_FreqR_Pmr : CL_Mch_FreqR, row, std::to_string(mhz) + "." + std::to_string(pick(80) * 125));
            break;
        }
        case 1:
            // Space or Backspace on one of two stepped-list cells steps its value, so no text is
            // involved.
            Press(pmr ? (pick(2) == 0 ? CL_Mch_Nar_Pmr : CL_Mch_RfPo_Pmr) : (pick(2) == 0 ? CL_Mch_Nar : CL_Mch_RfPo), row,
                  pick(2) == 0 ? CellKey::Space : CellKey::Backspace);
            break;
        case 2:
            Type(rig, pmr ? CL_Mch_Text_Pmr : CL_Mch_Text, row, "CH" + std::to_string(pick(100)));
            break;
        default: {
            // CT_Mch appears twice, so channel rows are the target two times in five.
            static constexpr uint32_t Categories[] = {CT_Mch, CT_Mch, CT_BankOp, CT_Scan, CT_DTMF};
            const uint32_t category = Categories[pick(5)];
            // last is either -1 or a row 0 to 3 past the first row, so commands see both forms of
            // range.
            const int last = pick(2) == 0 ? -1 : row + pick(4);
            // The command is one of the seven consecutive ids starting at CL_PMenu_Copy.
            rig.Run(static_cast<int>(CL_PMenu_Copy) + pick(7), category, row, row, last);
        }
        }
    }

    RecordBench rig;
    DocumentChanges changes;
};

std::vector<uint8_t> Bytes(const cmcEeprom& image) { return {image.Data(), image.Data() + image.Size()}; }

TEST_P(UndoProperty, UndoAllGivesTheStartAndRedoAllTheEnd)
{
    // The seed depends on the variant, so each variant runs its own fixed, repeatable sequence.
    std::mt19937 random(static_cast<unsigned>(77 + GetParam()));
    // The image after each step, the start first.
    std::vector<std::vector<uint8_t>> states{Bytes(Image())};
    std::vector<uint8_t> saved = states.front();
    bool modified = false;
    auto expectModified = [&](const char* when) {
        EXPECT_EQ(changes.Modified(), modified) << when;
    };
    for (int action = 0; action < 300; ++action) {
        SCOPED_TRACE(action);
        // A choice of 0 undoes when it can. A choice of 1 marks the document saved and then still
        // acts, so modified restarts from the current bytes.
        const int choice = static_cast<int>(random() % 10);
        if (choice == 0 && changes.CanUndo()) {
            ASSERT_TRUE(changes.Undo());
            states.pop_back();
            ASSERT_EQ(Bytes(Image()), states.back());
            // After an undo, modified simply reflects whether the image differs from the bytes
            // last marked saved.
            modified = Bytes(Image()) != saved;
            expectModified("after an undo");
            continue;
        }
        if (choice == 1) {
            changes.MarkSaved();
            saved = Bytes(Image());
            modified = false;
        }
        RandomAction(random);
        // Commit reports whether the action changed the image. Only then does a new state go onto
        // the stack, so actions that changed nothing leave no step to undo.
        if (changes.Commit()) {
            states.push_back(Bytes(Image()));
            // Once an edit has set modified, it stays set even if a later edit happens to restore
            // the saved bytes. Only undo and redo recompute it from the content here.
            modified = modified || states.back() != saved;
        }
        expectModified("after an action");
    }
    // The 300 actions must have committed at least 40 steps, or the undo and redo walks below
    // prove little.
    ASSERT_GT(states.size(), 40u) << "too few actions changed the image to show anything";
    const std::vector<uint8_t> end = Bytes(Image());
    // The walk undoes from the newest step back to the start image at index 0. Each step must give
    // the recorded bytes, and modified must track the saved bytes.
    for (std::size_t step = states.size() - 1; step > 0; --step) {
        ASSERT_TRUE(changes.Undo());
        ASSERT_EQ(Bytes(Image()), states[step - 1]) << "undo to step " << step - 1;
        EXPECT_EQ(changes.Modified(), Bytes(Image()) != saved);
    }
    // With every step undone, a further Undo finds nothing and returns false.
    EXPECT_FALSE(changes.Undo());
    // Redo then replays every step forward and must end on the image the random actions left.
    for (std::size_t step = 1; step < states.size(); ++step) {
        ASSERT_TRUE(changes.Redo());
        ASSERT_EQ(Bytes(Image()), states[step]) << "redo to step " << step;
        EXPECT_EQ(changes.Modified(), Bytes(Image()) != saved);
    }
    EXPECT_EQ(Bytes(Image()), end);
}

// Runs the property on model variants 0 to 3.
INSTANTIATE_TEST_SUITE_P(Models, UndoProperty, ::testing::Values(0, 1, 2, 3));

// Records what the document told its observers.
class ChangeLog final : public DocumentObserver {
public:
    // Keeps the kind and a copy of the ranges of each notification, in order.
    void DocumentChanged(const DocumentChange& change) override
    {
        kinds.push_back(change.kind);
        ranges.emplace_back(change.ranges.begin(), change.ranges.end());
    }
    std::vector<ChangeKind> kinds;
    std::vector<std::vector<AddressRange>> ranges;
};

TEST(DocumentChanges, ObserversHearTheChangedAddresses)
{
    ZeroImage image(cmcEeprom::ImageSize);
    DocumentChanges changes(image, [](const cmcEeprom&, const cmcEeprom&, const ActedCell&) { return StepPlace{"step", {}}; });
    ChangeLog log;
    changes.AddObserver(log);
    // Two adjacent bytes, 0x100 and 0x101, change, so the edit reports them as a single range.
    image.SetByte(0x100, 7);
    image.SetByte(0x101, 8);
    EXPECT_TRUE(changes.Commit());
    // A second Commit with no new change returns false and notifies no one.
    EXPECT_FALSE(changes.Commit()) << "nothing changed since";
    changes.Undo();
    changes.Redo();
    // Restart is reported as Replaced. The Commit after RemoveObserver is not heard, so the log
    // holds exactly four kinds.
    changes.Restart();
    changes.RemoveObserver(log);
    changes.Commit();
    ASSERT_EQ(log.kinds, (std::vector<ChangeKind>{ChangeKind::Edit, ChangeKind::Undo, ChangeKind::Redo, ChangeKind::Replaced}));
    // Edit, Undo and Redo each name the same range 0x100 to 0x101.
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(log.ranges[i].size(), 1u);
        EXPECT_EQ(log.ranges[i][0].first, 0x100);
        EXPECT_EQ(log.ranges[i][0].last, 0x101);
    }
    EXPECT_TRUE(log.ranges[3].empty()) << "a replaced image names no ranges";
}

TEST(DocumentChanges, AFollowerHearsTheChangesWhileItLives)
{
    ZeroImage image(cmcEeprom::ImageSize);
    DocumentChanges changes(image, [](const cmcEeprom&, const cmcEeprom&, const ActedCell&) { return StepPlace{"step", {}}; });
    std::vector<ChangeKind> heard;
    {
        // The follower is subscribed only while it exists. Once it leaves the scope, the edit to
        // byte 2 reaches no one.
        const ChangeFollower follower(changes, [&heard](const DocumentChange& change) { heard.push_back(change.kind); });
        image.SetByte(1, 1);
        changes.Commit();
        changes.Undo();
    }
    image.SetByte(2, 1);
    changes.Commit();
    EXPECT_EQ(heard, (std::vector<ChangeKind>{ChangeKind::Edit, ChangeKind::Undo}));
}

TEST(DocumentChanges, UndoTakesBackAChangeNotYetCommitted)
{
    ZeroImage image(cmcEeprom::ImageSize);
    DocumentChanges changes(image, [](const cmcEeprom&, const cmcEeprom&, const ActedCell&) { return StepPlace{"step", {}}; });
    image.SetByte(5, 1);
    // No Commit has happened yet, but the pending change to byte 5 can already be undone.
    ASSERT_TRUE(changes.CanUndo());
    ASSERT_TRUE(changes.Undo());
    EXPECT_EQ(image.GetByte(5), 0);
    EXPECT_FALSE(changes.Modified());
    ASSERT_TRUE(changes.Redo());
    EXPECT_EQ(image.GetByte(5), 1);
    EXPECT_TRUE(changes.Modified());
}

// A step given its own name (an import) keeps it through undo and redo; the cells that show it
// still come from the comparison, and unnamed steps around it keep theirs.
TEST(DocumentChanges, AStepGivenANameKeepsItAndItsPlace)
{
    ZeroImage image(cmcEeprom::ImageSize);
    const CellTarget compared{"page", 1, 2, 3};
    // The namer always gives the name "compared" and one target, so the test can tell a given name
    // from a compared one.
    DocumentChanges changes(image, [&compared](const cmcEeprom&, const cmcEeprom&, const ActedCell&) {
        return StepPlace{"compared", {compared}};
    });
    image.SetByte(1, 1);
    changes.Commit();
    image.SetByte(2, 2);
    // The name passed to Commit replaces the namer's name, while the targets still come from the
    // namer.
    ASSERT_TRUE(changes.Commit("9 channels imported"));
    ASSERT_EQ(changes.UndoPlace()->name, "9 channels imported");
    ASSERT_EQ(changes.UndoPlace()->targets.size(), 1u);
    EXPECT_EQ(changes.UndoPlace()->targets[0].descriptor, "page");
    // Undo returns the place of the step it took back.
    EXPECT_EQ(changes.Undo()->name, "9 channels imported");
    EXPECT_EQ(changes.UndoPlace()->name, "compared");
    EXPECT_EQ(changes.RedoPlace()->name, "9 channels imported");
    // This undoes the first step as well; the edit that follows then starts a new step.
    changes.Undo();
    image.SetByte(3, 3);
    changes.Commit();
    EXPECT_EQ(changes.UndoPlace()->name, "compared") << "a new step after undoing takes no old step's name";
}

// Steps named by comparing the images before and after, on the Lmr variant's pages.
class StepNaming : public ::testing::Test {
protected:
    // Variant 0 is used both for the bench and for the pages whose words name the steps.
    StepNaming() : rig(0), changes(rig.bench.controller.image, Namer()) {}

    static DocumentChanges::StepNamer Namer()
    {
        return [](const cmcEeprom& before, const cmcEeprom& after, const ActedCell& acted) {
            return NameStep(before, after, 0, acted);
        };
    }

    RecordBench rig;
    DocumentChanges changes;
};

TEST_F(StepNaming, ATypedValueNamesItsSettingAndCell)
{
    rig.bench.bank = 0;
    // The frequency is committed on its own, so the next step covers only the typed name.
    Type(rig, CL_Mch_FreqR, 0, "150.1");
    changes.Commit();
    Type(rig, CL_Mch_Text, 0, "DEPOT");
    ASSERT_TRUE(changes.Commit());
    const std::optional<StepPlace> place = changes.UndoPlace();
    ASSERT_TRUE(place);
    // The name joins the row's label with the setting's title ("Name"), as the pages show them.
    EXPECT_EQ(place->name, "1-  1 / Name");
    ASSERT_EQ(place->targets.size(), 1u) << "one page shows it";
    EXPECT_EQ(place->targets[0].category, CT_Mch);
    EXPECT_EQ(place->targets[0].cell, CL_Mch_Text);
    EXPECT_EQ(place->targets[0].argument, 0);
    // The caption is "&Undo: " plus the name when there is a step, and "&Redo" alone when there is
    // nothing to redo.
    EXPECT_EQ(UndoCaption(place), "&Undo: " + place->name);
    EXPECT_EQ(RedoCaption(changes.RedoPlace()), "&Redo") << "nothing to redo";
    changes.Undo();
    EXPECT_EQ(RedoCaption(changes.RedoPlace()), "&Redo: " + place->name);
}

TEST_F(StepNaming, TheCellActedOnNamesTheStepAndItsPageComesFirst)
{
    rig.bench.bank = 0;
    Type(rig, CL_Mch_FreqR, 0, "150.1"); // a new channel: its bank's counts change as well
    // Passing the acted cell puts its setting first in the name and its page first among the
    // targets. The other changed settings follow after "and".
    ASSERT_TRUE(changes.Commit(ActedCell{CT_Mch, CL_Mch_FreqR, 0}));
    const std::optional<StepPlace> place = changes.UndoPlace();
    ASSERT_TRUE(place);
    // rfind(..., 0) == 0 tests that the name starts with this text.
    EXPECT_EQ(place->name.rfind("1-  1 / RX freq (MHz) and ", 0), 0u) << place->name;
    ASSERT_GT(place->targets.size(), 1u);
    EXPECT_EQ(place->targets[0].cell, CL_Mch_FreqR);
}

TEST_F(StepNaming, InsertedEntriesAreCounted)
{
    rig.bench.bank = 0;
    // Four channels on rows 0 to 3 are committed first, so the Insert step below holds only the
    // insertion.
    for (int row = 0; row < 4; ++row)
        Type(rig, CL_Mch_FreqR, row, "150.1" + std::to_string(row));
    changes.Commit();
    // Inserts at row 1 over the range of rows 1 to 3, which the name must count as three entries.
    rig.Run(CL_PMenu_Insert, CT_Mch, 1, 1, 3);
    ASSERT_TRUE(changes.Commit());
    const std::optional<StepPlace> place = changes.UndoPlace();
    ASSERT_TRUE(place);
    EXPECT_EQ(place->name.rfind("3 entries inserted", 0), 0u) << place->name;
}

} // namespace
