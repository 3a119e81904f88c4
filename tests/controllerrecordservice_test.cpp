// The controller's record service on a small document: boxes for its questions and errors, the
// default image as the blank source, and one clipboard for the whole run.
#include <gtest/gtest.h>

#include <string>

#include "base/Globals.h"
#include "cells/CellIds.h"
#include "core/ControllerRecordService.h"
#include "model/BankQueries.h"
#include "model/CellFamilies.h"
#include "model/ImagePacking.h"
#include "model/InitialImage.h"
#include "model/datCh.h"
#include "overlay/cmcGTex.h"
#include "support/CellTestBench.h"
#include "support/MessageCapture.h"

namespace {

constexpr int Lmr = 0;
constexpr std::int32_t Hz = 245'000'000;

// Each test gets one record service built on the defaults image, with the bench's record
// operations pointed at it. Bank 0 holds four channels, the other banks none, and only channel 1
// carries a frequency.
class ControllerRecordServiceTest : public ::testing::Test {
protected:
    ControllerRecordServiceTest()
    {
        // The defaults image is built and unpacked to serve as the blank source. The controller's
        // own image is built separately.
        BuildInitialImage(defaults, Lmr);
        UnpackDefaults(defaults);
        BuildInitialImage(bench.controller.image, Lmr);
        AddCellFamilies(bench.behaviours);
        bench.services.records = &service.Operations();
        bench.Reinstall();
        // Sizes are set and channel 1 filled before Pack, so the packed image includes these
        // edits.
        SetBankSize(Image(), 0, 4);
        for (int i = 1; i < 4; ++i)
            SetBankSize(Image(), i, 0);
        SetChannel(1, Hz);
        Pack(bench.controller.image, Lmr);
    }

    std::uint8_t* Image() { return bench.controller.image.Data(); }
    void SetChannel(int index, std::int32_t hz)
    {
        datCh r(Image());
        r.LoadRecord(ChannelKindOfModel(Lmr), index);
        r.rxFrequency = r.txFrequency = hz;
        // A frequency of 0 also marks the channel unused, which is how SetChannel(1, 0) empties a
        // channel.
        r.inUse = hz != 0;
        r.StoreRecord();
    }
    std::int32_t Frequency(int index)
    {
        datCh r(Image());
        r.LoadRecord(ChannelKindOfModel(Lmr), index);
        return r.rxFrequency;
    }
    void Command(std::int32_t command, int row)
    {
        // Every command acts on bank 0. The row picks the channel cell that the capsule's command
        // applies to.
        bench.bank = 0;
        cmcCellObj cell = CellTestBench::Cell(CT_Mch, CL_Null, row);
        cmcCellCapsule capsule = bench.Action(cell);
        capsule.command = command;
        bench.Act(capsule);
    }
    std::string Title() { return Globals::Lang().Line("GI_Sys_AppTitle", 0); }

    MessageCapture messages;
    CellTestBench bench;
    cmcEeprom defaults;
    ControllerRecordService service{defaults};
};

TEST_F(ControllerRecordServiceTest, QuestionsAndErrorsAreBoxesOfTheirOverlayTexts)
{
    const struct {
        const char* key;
        // The lambdas capture nothing, so they convert to this plain function pointer.
        void (*ask)(ControllerRecordService&, const std::string&);
        unsigned flags;
    } cases[] = {
        {"GI_AppMess_Conv_Clear", [](ControllerRecordService& s, const std::string& k) { s.Confirm(k); }, mb::OkCancel | mb::IconExclamation},
        {"GI_AppMess_ChErr_Overflow", [](ControllerRecordService& s, const std::string& k) { s.ShowError(k); }, mb::Ok | mb::IconStop},
        {"GI_AppMess_MchSelSettingInit", [](ControllerRecordService& s, const std::string& k) { s.ShowNotice(k); }, mb::Ok | mb::IconExclamation},
    };
    for (const auto& c : cases) {
        messages.shown.clear();
        c.ask(service, c.key);
        ASSERT_EQ(messages.shown.size(), 1u) << c.key;
        EXPECT_EQ(messages.shown[0].text, Globals::Lang().Body(c.key));
        EXPECT_EQ(messages.shown[0].caption, Title());
        EXPECT_EQ(messages.shown[0].flags, c.flags);
    }
    // Each queued answer is returned by the next box. Confirm is true only for IdOk.
    messages.QueueAnswer(mb::IdCancel);
    EXPECT_FALSE(service.Confirm("GI_AppMess_Conv_Clear"));
    messages.QueueAnswer(mb::IdOk);
    EXPECT_TRUE(service.Confirm("GI_AppMess_Conv_Clear"));
    EXPECT_TRUE(service.BankOperations());  // the tree of the English overlay offers them
    // The blank image must be the very defaults object given to the service, not a copy of it.
    EXPECT_EQ(&service.BlankImage(), &defaults);
}

TEST_F(ControllerRecordServiceTest, ClipboardLastsFromCopyToPaste)
{
    Command(CL_PMenu_Copy, 1);
    // Clearing channel 1 after the copy proves that the clipboard holds its own copy of the
    // record, not a reference to the row.
    SetChannel(1, 0);
    Command(CL_PMenu_Paste, 3);
    EXPECT_EQ(Frequency(3), Hz);
    // A second paste still works, so pasting does not empty the clipboard.
    Command(CL_PMenu_Paste, 2);
    EXPECT_EQ(Frequency(2), Hz);
}

TEST_F(ControllerRecordServiceTest, CancelledDeleteAndBlankInsertFromTheDefaults)
{
    messages.QueueAnswer(mb::IdCancel);
    // The confirmation is cancelled, so channel 1 keeps its frequency.
    Command(CL_PMenu_Delete, 1);
    EXPECT_EQ(Frequency(1), Hz);

    Command(CL_PMenu_Insert, 1);  // the bank grows by a blank channel
    // The bank grows from four to five, and the former channel 1 moves to row 2.
    EXPECT_EQ(BankSize(Image(), 0), 5);
    EXPECT_EQ(Frequency(1), 0);
    EXPECT_EQ(Frequency(2), Hz);
    datCh inserted(Image());
    inserted.LoadRecord(ChannelKindOfModel(Lmr), 1);
    datCh blank(defaults.Data());
    blank.LoadRecord(ChannelKindOfModel(Lmr), 1);
    // The new record's power and tone equal record 1 of the defaults image.
    EXPECT_EQ(inserted.channel.rfPower, blank.channel.rfPower);
    EXPECT_EQ(inserted.rxTone, blank.rxTone);
}

} // namespace
