// The model sheets: the class a descriptor asks for, the filters of the common pages for every
// model variant, the channel loop of a bank sheet for every bank size, rows added and removed
// without a rebuild, the bank title, and the lists sized from the image and the overlay.
#include <gtest/gtest.h>

#include <QLabel>
#include <cstring>
#include <set>
#include <string>

#include "base/cmcEvMan.h"
#include "model/BankQueries.h"
#include "model/CellBehaviours.h"
#include "model/CellRequest.h"
#include "model/MemoryMap.h"
#include "sheets/CommonRowFilters.h"
#include "sheets/ui/iuiSh_ChBank.h"
#include "sheets/ui/iuiSh_Common.h"
#include "sheets/ui/iuiSh_Mch.h"
#include "support/ui/SheetBench.h"
#include "support/ui/WidgetTest.h"

namespace {

// The overlay the bench loads. After a condition such as ":(Only_Lmr 3)", the number counts the
// overlay lines it covers: here the VELT condition, its row and "lmr". That is why variant 0 shows
// "lmr" but not "velt in lmr". The row between ":(LoopFrom)" and ":(LoopTo)" repeats once per
// channel or entry.
const char* const Overlay[] = {
    "#GI_CellWidthRegList", "#GI_Tree_Branch_Mch_BankOperation", "Rename", "#GI_AppInd_MchSheet_Printer_SmarTrunk",
    "[trunk]", "#GI_AppInd_Sheet_Title_LeftCH", "free", "#GI_AppInd_MchSheet_Printer_Head", "Printed bank",
    "#GI_Sheet_Com_Style", "", "#GI_Sheet_Com_BasicCell", "", "#GI_Sheet_Com_Cells",
    ":(Only_Lmr 3)", ":(Only_VELT 1)", "velt in lmr", "lmr", "all", ":(Never 1)", "{(%CL_Never_Examined)}",
    ":(Only_Pmr 1)", "pmr", ":(Only_notRIva446 1)", "not446", ":(Only_User 1)", "user", ":(Only_Dealer 1)",
    "dealer", ":(Only_Maker 1)", "maker", ":(Only_SACC 1)", "sacc", ":(Only_EACC 1)", "eacc",
    ":(Only_EEDIT 1)", "eedit", "#GI_Sheet_Bank_Style", "(TitleString=Bank)(FixedRows=1)(MultiSelect=Line)",
    "#GI_Sheet_Bank_BasicCell", "", "#GI_Sheet_Bank_Cells", "No.|Name", "h1", "h2", "h3", "h4", "h5", "h6", "h7",
    "h8", "h9", "h10", ":(LoopFrom)", "{S(%CT_Mch.CL_Mch_No[@ch0])}|{S(%CT_Mch.CL_Mch_No[@ch0])}", ":(LoopTo)",
    "footer", "#GI_Sheet_MDC_AliasM_Style", "(TitleString=Aliases)(FixedRows=1)(MultiSelect=Line)",
    "#GI_Sheet_MDC_AliasM_BasicCell", "", "#GI_Sheet_MDC_AliasM_Cells", "Alias", ":(LoopFrom)",
    "{S(%CT_Mch.CL_Mch_No[@ch0])}", ":(LoopTo)", ":(Only_Print 1)", "printed", "#GI_Sheet_List_Style",
    "(TitleString=List)", "#GI_Sheet_List_BasicCell", "", "#GI_Sheet_List_Cells", "Head", ":(LoopFrom)",
    "{S(%CT_Mch.CL_Mch_No[@ch0])}", ":(LoopTo)", "after", "#End_Of_Ovl",
};

class ModelSheetTest : public WidgetTest {
protected:
    // Display text of column 0 for each grid row, heading rows included.
    std::vector<std::string> FirstColumn()
    {
        std::vector<std::string> texts;
        for (int row = 0; row < bench.sheet->Grid().RowCount(); ++row)
            texts.push_back(bench.sheet->CellAt({0, row}).displayText);
        return texts;
    }
    // Reads the multi-selection bit from the cell id in column 0.
    bool InMultiSelection(int row) const
    {
        return bench.sheet->CellIdAt({0, row}).flags & clsSheetCellId::InMultiSelection;
    }
    // The cell argument, which the tests treat as the channel or list index of the row.
    std::int32_t Argument(int row) { return bench.sheet->CellAt({0, row}).argument; }

    SheetBench bench{Overlay};
};

TEST_F(ModelSheetTest, TheDescriptorChoosesTheClass)
{
    // One bank with three channels, enough for the bank descriptor to build.
    bench.SetBanks({3});
    EXPECT_NE(dynamic_cast<iuiSh_ChBank*>(&bench.Build("[St_ChBank]GI_Sheet_Bank,Bank 0")), nullptr);
    EXPECT_NE(dynamic_cast<iuiSh_Common*>(&bench.Build("[St_Common]GI_Sheet_Com,x")), nullptr);
    // Without a bracketed class, the alias sheet still becomes iuiSh_Mch, but the list stays a
    // plain cuiSheet.
    EXPECT_NE(dynamic_cast<iuiSh_Mch*>(&bench.Build("GI_Sheet_MDC_AliasM,M")), nullptr);
    cuiSheet& plain = bench.Build("GI_Sheet_List,R");
    EXPECT_EQ(typeid(plain), typeid(cuiSheet));
    // The text after the comma becomes the caption, and the whole descriptor is kept.
    EXPECT_EQ(plain.Caption(), "R");
    EXPECT_EQ(plain.Descriptor(), "GI_Sheet_List,R");
}

TEST_F(ModelSheetTest, CommonPageFiltersForEveryVariantAndFlag)
{
    using Rows = std::vector<std::string>;
    const Rows base = {"all", "not446", "user"};
    const struct {
        const char* name;
        int variant;
        bool dealer, maker, extended;
        std::uint8_t options;
        Rows rows;
    } cases[] = {
        {"Lmr", 0, false, false, false, 0, {"lmr", "all", "not446", "user"}},
        {"Pmr", 1, false, false, false, 0, {"all", "pmr", "not446", "user"}},
        {"VeltPmr", 2, false, false, false, 0, {"all", "pmr", "not446", "user"}},
        {"RIva446", 3, false, false, false, 0, {"all", "user"}},
        {"spare variant as Lmr", 4, false, false, false, 0, {"lmr", "all", "not446", "user"}},
        {"dealer", 3, true, false, false, 0, {"all", "dealer"}},
        {"maker", 3, false, true, false, 0, {"all", "user", "maker"}},
        {"option bits", 3, false, false, false, 0x18, {"all", "user", "sacc", "eacc"}},
        {"extended editing", 3, false, false, true, 0, {"all", "user", "eedit"}},
    };
    // Each case sets the variant, the controller flags and the option byte in the image, then
    // rebuilds the common page.
    for (const auto& c : cases) {
        bench.cells.controller.model = c.variant;
        bench.controller.dealer = c.dealer;
        bench.controller.maker = c.maker;
        bench.controller.extendedEditing = c.extended;
        bench.cells.controller.image.SetByte(MemMap::OptionFlags, c.options);
        bench.Build("[St_Common]GI_Sheet_Com,x");
        EXPECT_EQ(FirstColumn(), c.rows) << c.name;
    }
}

TEST_F(ModelSheetTest, NewChannelRowFollowsTheChannelsForEveryBankSize)
{
    constexpr int OtherRows = 11; // heading and ten more above the loop
    // Runs from 0 to ChannelSlots inclusive, covering an empty bank and a full one.
    for (int size = 0; size <= MemMap::ChannelSlots; ++size) {
        bench.SetBanks({size});
        auto& sheet = static_cast<iuiSh_ChBank&>(bench.Build("[St_ChBank]GI_Sheet_Bank,Bank 0"));
        ASSERT_EQ(sheet.LoopMark(), OtherRows) << size;
        // The 11 rows above the loop, one per channel, the new-channel row and the footer; size 3
        // gives 11 + 3 + 1 + 1 = 16.
        ASSERT_EQ(sheet.Grid().RowCount(), OtherRows + size + 1 + 1) << size;
        const int newRow = OtherRows + size;
        // The new-channel row's argument is the next channel index, equal to size.
        EXPECT_EQ(Argument(newRow), size) << size;
        // The new-channel row stays out of multi-selection, while the last channel row is in it.
        EXPECT_FALSE(InMultiSelection(newRow)) << size;
        if (size > 0) {
            EXPECT_TRUE(InMultiSelection(newRow - 1)) << size;
            // In a non-empty bank, the first loop row is channel 0.
            EXPECT_EQ(Argument(OtherRows), 0) << size;
        }
    }
}

TEST_F(ModelSheetTest, BankLoopStartsAtTheBanksFirstChannelAndPrintsOnlyChannels)
{
    // Bank 0 has 4 channels and bank 1 has 6, so bank 1's loop starts at channel 4 and its
    // new-channel row carries 4 + 6 = 10.
    bench.SetBanks({4, 6});
    auto& sheet = static_cast<iuiSh_ChBank&>(bench.Build("[St_ChBank]GI_Sheet_Bank,Bank 1"));
    EXPECT_EQ(sheet.Bank(), 1);
    EXPECT_EQ(Argument(sheet.LoopMark()), 4);
    EXPECT_EQ(Argument(sheet.LoopMark() + 6), 10) << "the new-channel row";
    EXPECT_EQ(bench.sheet->Grid().Row(), sheet.LoopMark()) << "focus on the first channel";

    // Bank 1's name is written 8 bytes past BankNames, padded with spaces.
    std::memcpy(bench.cells.controller.image.Data() + MemMap::BankNames + 8, "Beta    ", 8);
    bench.controller.printing = true;
    bench.Build("[St_ChBank]GI_Sheet_Bank,Bank 1");
    // On paper the new-channel row is left out: 11 + 6 channels + the footer.
    EXPECT_EQ(bench.sheet->Grid().RowCount(), 11 + 6 + 1);
    // The print title uses the overlay's "Printed bank" text and numbers banks from 1.
    EXPECT_EQ(bench.sheet->Title(), "Printed bank 2: Beta     ");
    EXPECT_TRUE(bench.sheet->Printable());
    // Only two banks were set up, so bank 2 has no channels.
    bench.Build("[St_ChBank]GI_Sheet_Bank,Bank 2");
    EXPECT_FALSE(bench.sheet->Printable()) << "a bank without channels";
}

TEST_F(ModelSheetTest, ChannelsAddedAndRemovedWithoutRebuilding)
{
    bench.SetBanks({2});
    auto& sheet = static_cast<iuiSh_ChBank&>(bench.Build("[St_ChBank]GI_Sheet_Bank,Bank 0"));
    const int mark = sheet.LoopMark();
    const int rows = sheet.Grid().RowCount();
    // RowsAdded inserts one row before the new-channel row without rebuilding the sheet.
    bench.cells.events.Send(ev::RowsAdded, 1);
    ASSERT_EQ(sheet.Grid().RowCount(), rows + 1);
    EXPECT_TRUE(InMultiSelection(mark + 2)) << "the former new-channel row";
    // Channels 0 to 2 sit at mark to mark + 2, so the new-channel row at mark + 3 carries 3.
    EXPECT_EQ(Argument(mark + 3), 3) << "the arguments continue";
    EXPECT_FALSE(InMultiSelection(mark + 3));

    // The focus goes to the last channel row before a row is removed.
    sheet.Grid().MoveColRow(0, mark + 2, true, true);
    bench.cells.events.Send(ev::RowsRemoved, 1);
    EXPECT_EQ(sheet.Grid().RowCount(), rows);
    EXPECT_FALSE(InMultiSelection(mark + 2));
    EXPECT_EQ(sheet.Grid().Row(), mark + 1) << "the focus moves up one row";
}

TEST_F(ModelSheetTest, BankTitleShowsNameTrunkingAndChannelsLeft)
{
    bench.SetBanks({4, 6});
    std::memcpy(bench.cells.controller.image.Data() + MemMap::BankNames + 8, "Alpha   ", 8);
    auto& sheet = bench.Build("[St_ChBank]GI_Sheet_Bank,Bank 1");
    ASSERT_NE(sheet.TitleLabel(), nullptr);
    // None of the 240 channels is programmed yet: all are free.
    EXPECT_EQ(sheet.TitleLabel()->text(), "Bank 2: Alpha     (240 free)");
    // An untrunked bank shows its title in yellow.
    EXPECT_EQ(sheet.TitleLabel()->palette().color(QPalette::WindowText), QColor(255, 255, 0));

    // Setting bank 1's trunk flag in the image and sending RefreshBankTitle adds the overlay's
    // "[trunk]" text and turns the title cyan.
    SetBankFlag(bench.cells.controller.image.Data(), 1, true);
    bench.cells.events.Send(ev::RefreshBankTitle);
    EXPECT_EQ(sheet.TitleLabel()->text(), "Bank 2: Alpha    [trunk] (240 free)");
    EXPECT_EQ(sheet.TitleLabel()->palette().color(QPalette::WindowText), QColor(0, 255, 255));
}

// Collects request.bank from every CL_Mch_No request; it is global because the behaviour is a
// plain function.
std::set<std::int32_t> seenBanks;

void SeeBank(CellRequest& request) { seenBanks.insert(request.bank); }

TEST_F(ModelSheetTest, ABankPageHandsItsBankToEveryCellOnScreenAndOnPaper)
{
    // Banks 1 and 3 both have channels, so their loops request CL_Mch_No cells.
    bench.SetBanks({4, 6, 0, 2});
    bench.cells.behaviours.Add(CL_Mch_No, SeeBank);
    for (const bool paper : {false, true}) {
        SCOPED_TRACE(paper ? "paper" : "screen");
        bench.controller.printing = paper;
        for (const int bank : {1, 3}) {
            SCOPED_TRACE(bank);
            cuiSheet& sheet = bench.Build("[St_ChBank]GI_Sheet_Bank,Bank " + std::to_string(bank));
            EXPECT_EQ(sheet.Bank(), bank);
            seenBanks.clear();
            // Painting requests every visible CL_Mch_No cell, and each request must carry the
            // page's bank.
            sheet.grab();
            EXPECT_EQ(seenBanks, std::set<std::int32_t>{bank}) << "painted";
            if (paper)
                continue;
            seenBanks.clear();
            // Typing "1" into the current cell must pass the same bank; this is only checked on
            // screen.
            sheet.ActOnCell(sheet.Grid().Current(), CellKey::None, CellCommand::None, "1");
            EXPECT_EQ(seenBanks, std::set<std::int32_t>{bank}) << "typed into";
        }
    }
    bench.controller.printing = false;
}

TEST_F(ModelSheetTest, ListsTakeTheirLengthFromImageAndOverlay)
{
    // Three aliases give the heading, three rows and the new-alias row: 1 + 4.
    SetAliasCount(bench.cells.controller.image.Data(), 3);
    auto& aliases = static_cast<iuiSh_Mch&>(bench.Build("GI_Sheet_MDC_AliasM,M"));
    EXPECT_EQ(aliases.Grid().RowCount(), 1 + 4);
    EXPECT_EQ(aliases.Title(), "Aliases");
    EXPECT_FALSE(InMultiSelection(4)) << "the new-alias row";
    // Adding 2 aliases gives 1 + 6 rows; the new-alias row at 6 carries argument 5.
    bench.cells.events.Send(ev::RowsAdded, 2);
    EXPECT_EQ(aliases.Grid().RowCount(), 1 + 6);
    EXPECT_EQ(Argument(6), 5);
    // Removing 3 aliases leaves 2 alias rows and the new-alias row.
    bench.cells.events.Send(ev::RowsRemoved, 3);
    EXPECT_EQ(aliases.Grid().RowCount(), 1 + 3);

    bench.controller.printing = true;
    bench.Build("GI_Sheet_MDC_AliasM,M");
    // On paper the row guarded by Only_Print comes last.
    EXPECT_EQ(FirstColumn().back(), "printed");
    bench.controller.printing = false;

    const char* const languages[] = {"#GI_Sys_Language", "English", "Deutsch", "#End_Of_Ovl"};
    cmcGTex index;
    index.SetLines(languages);
    // Install returns the installed objects; a copy is kept so they can be restored at the end.
    Globals::Objects objects = Globals::Install({});
    const Globals::Objects previous = objects;
    objects.langIndex = &index;
    Globals::Install(objects);
    const struct {
        const char* caption;
        int rows;
    } lists[] = {{"Y", 1 + 2 + 1}, {"C", 1 + 160 + 1}, {"R", 1 + 1 + 1}, {"Mx", 1 + 3 + 1 + 1}, {"Q", 1 + 1 + 1}};
    for (const auto& list : lists) {
        // Only "M" lists come from descriptors; the others are made by their windows.
        bench.Close();
        // The previous sheet is closed before the next one is made on the same window.
        auto made = std::make_unique<iuiSh_Mch>(&bench.window, nullptr, 0, 0, bench.store, "GI_Sheet_List", nullptr);
        made->SetCaption(list.caption);
        bench.Build(std::move(made));
        EXPECT_EQ(bench.sheet->Grid().RowCount(), list.rows) << list.caption;
        EXPECT_EQ(bench.sheet->Title(), "") << "only the alias sheet has a title";
    }
    Globals::Install(previous);
}

} // namespace
