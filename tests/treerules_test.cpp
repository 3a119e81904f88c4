// The tree rules of this family, the bank nodes' captions and icons, the page history and the
// warning check, without windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cells/CellIds.h"
#include "cells/CellLook.h"
#include "core/DocumentCheck.h"
#include "core/SheetHistory.h"
#include "core/TreeRules.h"
#include "core/WarningCheck.h"
#include "model/BankQueries.h"
#include "model/CellRequest.h"
#include "model/ImageBytes.h"
#include "model/InitialImage.h"
#include "model/MemoryMap.h"
#include "sheets/TreeBankNodes.h"
#include "support/CellTestBench.h"
#include "support/DocumentHosts.h"

namespace {

// Builds a look with only the given flag set, so that each case tests one flag alone.
CellLook WithFlag(int flag)
{
    CellLook look;
    look.SetFlag(flag, true);
    return look;
}

TEST(TreeRules, EachFlagRemovesItsNodeForTheModelsItExcludes)
{
    struct Case {
        int flag;
        bool digital;
        std::vector<bool> removedForModel; // Lmr, Pmr, VeltPmr, RIva446
    };
    // Flag 5 depends on the digital option alone: without it the node goes for every model, and
    // with it the node stays for every model. Flags 0, 6 and 7 remove their node for all four
    // models.
    const Case cases[] = {
        {0, true, {true, true, true, true}},     {1, false, {false, true, true, true}},
        {2, false, {true, false, false, true}},  {3, false, {true, true, false, true}},
        {4, false, {false, false, false, true}}, {5, false, {true, true, true, true}},
        {5, true, {false, false, false, false}}, {6, true, {true, true, true, true}},
        {7, true, {true, true, true, true}},
    };
    for (const Case& c : cases)
        for (int model = 0; model < 4; ++model)
            EXPECT_EQ(NodeRemoved(WithFlag(c.flag), model, c.digital), c.removedForModel[model])
                << "Flag" << c.flag << " model " << model << " digital " << c.digital;
    EXPECT_FALSE(NodeRemoved(CellLook{}, 3, false)) << "a node without flags stays";
    // Model 5 is treated as model 0, for which flag 1 keeps the node.
    EXPECT_FALSE(NodeRemoved(WithFlag(1), 5, false)) << "a spare model type is the first";
}

TEST(TreeRules, BankBranchFollowsTheModel)
{
    // Model 4 gives the same suffix as model 0. Model 3 has one bank fewer than models 0 and 2.
    const char* const suffixes[] = {"Lmr", "Pmr", "PmrV", "RIva446", "Lmr"};
    for (int model = 0; model < 5; ++model)
        EXPECT_STREQ(ModelSuffix(model), suffixes[model]);
    EXPECT_EQ(BankCount(0), 8);
    EXPECT_EQ(BankCount(2), 8);
    EXPECT_EQ(BankCount(3), 7);
}

TEST(TreeRules, FormatTakesOneTextAndOneNumberAndNothingElse)
{
    struct Case {
        const char* name;
        const char* format;
        const char* expected;
    };
    // In the first format, %% becomes %. Only the first %s and the first %d are replaced, and
    // anything else, including a lone trailing %, is copied as it stands.
    const Case cases[] = {
        {"bank node", "{(%%CL_Check_Mch:[St_ChBank]GI_Sheet_Mch_%s,Bank %d)}",
         "{(%CL_Check_Mch:[St_ChBank]GI_Sheet_Mch_PmrV,Bank 6)}"},
        {"a second %s stays", "%s %s %d", "PmrV %s 6"},
        {"other conversions stay", "%x%n%d%", "%x%n6%"},
        {"no conversions", "Bank", "Bank"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatTextAndNumber(c.format, "PmrV", 6), c.expected) << c.name;
}

TEST(TreeRules, DigitalOptionIsBitFourOfTheOptionByte)
{
    std::vector<std::uint8_t> image(MemMap::ImageSize, 0);
    // 0xEF sets every bit except 0x10, and the result is still false, so the other bits do not
    // count.
    image[MemMap::OptionFlags] = 0xEF;
    EXPECT_FALSE(DigitalOption(image.data()));
    image[MemMap::OptionFlags] = 0x10;
    EXPECT_TRUE(DigitalOption(image.data()));
}

TEST(TreeBankNodes, LabelReadsOnlyTheBanksOwnEightCharacters)
{
    std::vector<std::uint8_t> image(MemMap::ImageSize, 0);
    std::uint8_t* names = image.data() + MemMap::BankNames;
    // Bank 2's name runs straight into bank 3's. The label must stop after eight characters, and
    // its number is the bank index plus one.
    const std::string full = "ABCDEFGHIJKLMNOP"; // banks 2 and 3, no NUL between them
    std::copy(full.begin(), full.end(), names + 2 * MemMap::BankNameLength);
    EXPECT_EQ(BankNodeLabel(image.data(), 2), "3: ABCDEFGH");
    EXPECT_EQ(BankNodeLabel(image.data(), 3), "4: IJKLMNOP");
    EXPECT_EQ(BankNodeLabel(image.data(), 0), "1: ") << "an empty name";

    // Each byte tests one rule: 'B' with the high bit set shows as B followed by a point, 0x12 and
    // 0x7F each show as *, and the NUL ends the name before X and Y.
    const std::uint8_t odd[] = {'A', 'B' | 0x80, 0x12, 0x7F, 'C', 0, 'X', 'Y'};
    std::copy(std::begin(odd), std::end(odd), names + 5 * MemMap::BankNameLength);
    EXPECT_EQ(BankNodeLabel(image.data(), 5), "6: AB.**C") << "decimal point, user character, DEL, then NUL";
}

TEST(TreeBankNodes, BankOfArgumentAndIcon)
{
    // The argument's number is the bank index itself and may carry extra spaces. Bank 8 is
    // refused, and so are a missing number and a different word.
    EXPECT_EQ(BankOfArgument("Bank 3"), 3);
    EXPECT_EQ(BankOfArgument("Bank  7 "), 7);
    EXPECT_EQ(BankOfArgument("Bank 8"), std::nullopt);
    EXPECT_EQ(BankOfArgument("Bank"), std::nullopt);
    EXPECT_EQ(BankOfArgument("Banks 1"), std::nullopt);
    EXPECT_EQ(BankOfArgument("M"), std::nullopt);

    std::vector<std::uint8_t> image(MemMap::ImageSize, 0);
    SetBankSize(image.data(), 0, 2);
    SetBankSize(image.data(), 1, 2);
    EXPECT_EQ(BankIconIndex(image.data(), 1), 4) << "no channel in use";
    // Bank 0 holds channel records 0 and 1, so record 2 is bank 1's first channel. Giving it a
    // frequency puts it in use and changes the icon from 4 to 5.
    SetLong(image.data(), MemMap::ChannelTable + 2 * MemMap::ChannelRecordSize, 446006250);
    EXPECT_EQ(BankIconIndex(image.data(), 1), 5);
    SetBankFlag(image.data(), 1, true);
    EXPECT_EQ(BankIconIndex(image.data(), 1), 7);
    EXPECT_EQ(BankIconIndex(image.data(), 0), 4) << "bank 0: neither flagged nor in use";
}

TEST(SheetHistory, NewestFirstAndOneEntryPerSheet)
{
    SheetHistory history;
    EXPECT_FALSE(history.Newest());
    history.Remember({"A", 1, 2, 0, 0});
    history.Remember({"B", 3, 4, 1, 1});
    // Remembering A again replaces its entry and moves it to the front. Find then sees col 5 and
    // topRow 3, and Newest is A even though B came after the first A.
    history.Remember({"A", 5, 6, 2, 3});
    ASSERT_TRUE(history.Find("A"));
    EXPECT_EQ(history.Find("A")->col, 5);
    EXPECT_EQ(history.Find("A")->topRow, 3);
    EXPECT_EQ(history.Newest()->descriptor, "A");
    EXPECT_EQ(history.Find("B")->row, 4);
    EXPECT_FALSE(history.Find("C"));
}

// A channel check that finds a fault in every bank of three channels: a setting at odds in
// banks of the first variant, a value out of range in the others.
void BankOfThreeIsFaulty(CellRequest& request)
{
    // For model 0 the fault is a mismatch, which the check lists as a warning. For any other model
    // it is out of range, which the check lists as an error.
    if (BankSize(request.image, request.bank) == 3)
        request.capsule.flags |= request.model == 0 ? CapsuleFlag::Mismatch : CapsuleFlag::OutOfRange;
}

TEST(WarningCheck, EachBankIsCheckedOnItsOwnBankWhicheverPageShows)
{
    CellTestBench bench;
    bench.behaviours.Add(CL_Check_Mch, BankOfThreeIsFaulty);
    // Actions come from a page of bank 0; the check gives each bank its own.
    bench.bank = 0;
    SetBankSize(bench.controller.image.Data(), 0, 1);
    SetBankSize(bench.controller.image.Data(), 2, 3);

    WarningMarks marks = RunWarningCheck(bench.language.store(), 0);
    EXPECT_EQ(marks.warnings, std::vector<std::string>{"[St_ChBank]GI_Sheet_Mch_Lmr,Bank 2"});
    EXPECT_TRUE(marks.errors.empty());

    // The model changes both on the controller and in the call, so the same fault now counts as an
    // error and the caption carries the RIva446 suffix.
    bench.controller.model = 3;
    marks = RunWarningCheck(bench.language.store(), 3);
    EXPECT_EQ(marks.errors, std::vector<std::string>{"[St_ChBank]GI_Sheet_Mch_RIva446,Bank 2"});
    EXPECT_EQ(marks.ErrorCount(), 1);

    // With two channels, bank 2 no longer trips the check, and both lists end up empty.
    SetBankSize(bench.controller.image.Data(), 2, 2);
    marks = RunWarningCheck(bench.language.store(), 3);
    EXPECT_EQ(marks.ErrorCount() + marks.WarningCount(), 0) << "fixed";
}

// The command-line tool checks a document that no window shows, with the program's own cells.
TEST(CheckDocument, TheProgramsCellsCheckADocumentWithoutAWindow)
{
    constexpr int Lmr = 0, VeltPmr = 2;
    ManualTime time;
    ScopedLanguage language;
    // A model host that ignores model changes, so the document can take the factory image without
    // any window.
    struct : ModelHost {
        void ChangeModel(int) override {}
    } models;
    // Fills a document the way a new one is made: the test defaults for the model, a factory image
    // built for it, and then the radio region of that image.
    const auto factoryDocument = [&](int modelType, DocumentImages& document) {
        LoadTestDefaults(document, modelType);
        cmcEeprom factory;
        factory.Resize(cmcEeprom::ImageSize);
        BuildInitialImage(factory, modelType);
        TakeRadioRegion(document, factory, models);
    };
    const CellServices before = Cells::Services();

    DocumentImages lmr;
    factoryDocument(Lmr, lmr);
    const WarningMarks clean = CheckDocument(lmr, language.store());
    EXPECT_EQ(clean.ErrorCount(), 0) << testing::PrintToString(clean.errors);

    // A kill address outside the individual addresses is out of range.
    DocumentImages velt;
    factoryDocument(VeltPmr, velt);
    // 0xFFFF written to the kill address must show up among the errors as the address-range
    // message.
    SetWord(velt.current.Data(), MemMap::MskKillerAddress, 0xFFFF);
    const std::vector<std::string> errors = CheckDocument(velt, language.store()).errors;
    EXPECT_NE(std::find(errors.begin(), errors.end(), "GI_Sheet_Msk_AdrRange"), errors.end())
        << testing::PrintToString(errors);
    // CheckDocument swaps in its own cell services, and these must be back in place after it
    // returns.
    EXPECT_EQ(Cells::Services().controller, before.controller) << "the services are put back";
}

} // namespace

