// The plain parts of a sheet: which rows it has, its style line, the common-page filters,
// page descriptors, the names and bounds of saved column widths and their scaling for paper.
#include <gtest/gtest.h>

#include <algorithm>

#include "sheets/ColumnWidthNames.h"
#include "sheets/PrintedColumnWidth.h"
#include "sheets/CommonRowFilters.h"
#include "sheets/SheetDescriptor.h"
#include "sheets/SheetRowPlan.h"
#include "sheets/SheetStyle.h"
#include "support/TestOverlay.h"

namespace {

// The rows of `lines` under the base groups; every line that is not a row attribute has one
// cell per "|" plus one.
SheetRowPlan Plan(const std::vector<std::string>& lines, RowConditions conditions = {})
{
    SheetRowPlan plan;
    plan.Count(
        lines, [&](std::string_view group) { plan.ApplyBaseGroup(group, conditions); },
        [](std::string_view line) { return static_cast<int>(std::count(line.begin(), line.end(), '|')) + 1; });
    return plan;
}

std::vector<int> LinesOf(const SheetRowPlan& plan)
{
    std::vector<int> lines;
    for (const clsSheeRowAtr& row : plan.rows)
        lines.push_back(row.line);
    return lines;
}

std::vector<bool> SelectionOf(const SheetRowPlan& plan)
{
    std::vector<bool> selection;
    for (const clsSheeRowAtr& row : plan.rows)
        selection.push_back(row.InMultiSelection());
    return selection;
}

TEST(SheetRows, LoopsRepeatTheirBodyAndCountBelowOneAsOnce)
{
    const struct {
        const char* name;
        std::vector<std::string> lines;
        std::vector<int> rows;
    } cases[] = {
        {"one row eight times", {"head", ":(LoopFrom 8)", "a", ":(LoopTo)", "tail"}, {0, 2, 2, 2, 2, 2, 2, 2, 2, 4}},
        {"two rows three times", {":(LoopFrom 3)", "a", "b", ":(LoopTo)"}, {1, 2, 1, 2, 1, 2}},
        {"zero counts as one", {":(LoopFrom 0)", "a", ":(LoopTo)"}, {1}},
        {"no loop end repeats nothing", {":(LoopFrom 4)", "a", "b"}, {1, 2}},
        {"loop and end on one line", {"a", ":(LoopFrom 2)(LoopTo)", "b"}, {0, 2}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LinesOf(Plan(c.lines)), c.rows) << c.name;
}

TEST(SheetRows, FiltersSkipLinesWithoutExaminingThem)
{
    const std::vector<std::string> lines = {
        ":(Only_RIva446 2)", ":(LoopFrom 5)(SelectOFF)", "only446", ":(LoopTo)", "all",
        ":(Only_notEEDIT 1)", "normal", ":(Only_EEDIT 1)", "maintenance",
    };
    const SheetRowPlan other = Plan(lines, {0, false});
    EXPECT_EQ(LinesOf(other), (std::vector<int>{4, 6}));
    EXPECT_EQ(SelectionOf(other), (std::vector<bool>{true, true})) << "the skipped SelectOFF had no effect";

    const SheetRowPlan riva = Plan(lines, {RowConditions::RIva446, true});
    EXPECT_EQ(LinesOf(riva), (std::vector<int>{2, 2, 2, 2, 2, 4, 8}));
    EXPECT_FALSE(riva.rows.front().InMultiSelection());

    EXPECT_EQ(LinesOf(Plan({":(Only_notRIva446 1)", "not446", "all"}, {RowConditions::RIva446, false})),
              (std::vector<int>{2}));
}

TEST(SheetRows, SelectionSwitchesAndWidestRow)
{
    const SheetRowPlan plan = Plan({":(SelectOFF)", "a|b", "c", ":(SelectON)", "d|e|f", "g"});
    EXPECT_EQ(SelectionOf(plan), (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(plan.widest, 3);

    SheetRowPlan lists;
    lists.selectSwitches = false;
    lists.Count({":(SelectOFF)", "a"}, [&](std::string_view group) { lists.ApplyBaseGroup(group, {}); },
                [](std::string_view) { return 1; });
    EXPECT_TRUE(lists.rows.front().InMultiSelection()) << "list sheets decide multi-selection themselves";
}

TEST(SheetStyle, EveryAttribute)
{
    SheetStyle style;
    ForEachGroup("(TitleString=Bank)(TitleColor=clRed)(TitleFont=,Serif,clBlue,-20,,fsBold,)(FixedCols=2)(FixedRows=1)"
                 "(NoPrint)(PrintFontRatio=80)(MultiSelect=Line)(ColSizing)(ColorSelectLine)(Unknown=1)(unclosed",
                 [&](std::string_view group) { ApplyStyleGroup(style, group); });
    EXPECT_EQ(style.title, "Bank");
    EXPECT_EQ(style.titleColor, RgbColor(255, 0, 0));
    ASSERT_TRUE(style.titleFont);
    EXPECT_EQ(style.titleFont->face, "Serif");
    EXPECT_EQ(style.titleFont->height, -20);
    EXPECT_EQ(style.titleFont->styles, cmcFont::Bold);
    EXPECT_EQ(style.fixedCols, 2);
    EXPECT_EQ(style.fixedRows, 1);
    EXPECT_TRUE(style.noPrint);
    EXPECT_EQ(style.printFontRatio, 80);
    EXPECT_EQ(style.multiSelect, MultiSelectMode::Line);
    EXPECT_TRUE(style.colSizing);
    EXPECT_TRUE(style.colorSelectLine);

    const struct {
        const char* group;
        MultiSelectMode mode;
    } modes[] = {{"MultiSelect=Cell", MultiSelectMode::Cell}, {"MultiSelect=Line", MultiSelectMode::Line},
                 {"MultiSelect=line", MultiSelectMode::Off}, {"MultiSelect=", MultiSelectMode::Off}};
    for (const auto& m : modes) {
        SheetStyle plain;
        ApplyStyleGroup(plain, m.group);
        EXPECT_EQ(plain.multiSelect, m.mode) << m.group;
    }
    EXPECT_EQ(SheetStyle{}.titleColor, ColorGrayText);
}

TEST(CommonRowFilters, EveryVariantAndFlag)
{
    constexpr int Lmr = 0, Pmr = 1, Velt = 2, Riva = 3, Spare = 5;
    constexpr std::uint8_t Sacc = 1 << RadioConditions::SaccBit, Eacc = 1 << RadioConditions::EaccBit;
    const struct {
        const char* group;
        RadioConditions conditions;
        std::optional<int> skip;
    } cases[] = {
        {"Only_Pmr 3", {Lmr}, 3},          {"Only_Pmr 3", {Pmr}, 0},          {"Only_Pmr 3", {Velt}, 0},
        {"Only_Pmr 3", {Riva}, 3},         {"Only_Pmr 3", {Spare}, 3},        {"Only_Lmr 2", {Lmr}, 0},
        {"Only_Lmr 2", {Pmr}, 2},          {"Only_Lmr 2", {Velt}, 2},         {"Only_Lmr 2", {Riva}, 2},
        {"Only_Lmr 2", {Spare}, 0},        {"Only_VELT 1", {Velt}, 0},        {"Only_VELT 1", {Pmr}, 1},
        {"Only_notVELT 4", {Velt}, 4},     {"Only_notVELT 4", {Lmr}, 0},      {"Only_notRIva446 1", {Riva}, 1},
        {"Only_notRIva446 1", {Pmr}, 0},   {"Only_Dealer 2", {Lmr}, 2},       {"Only_Dealer 2", {Lmr, true}, 0},
        {"Only_User 2", {Lmr}, 0},         {"Only_User 2", {Lmr, true}, 2},   {"Only_Maker 1", {Lmr}, 1},
        {"Only_Maker 1", {Lmr, false, true}, 0}, {"Only_SACC 5", {Lmr, false, false, Sacc}, 0},
        {"Only_SACC 5", {Lmr, false, false, Eacc}, 5}, {"Only_EACC 5", {Lmr, false, false, Eacc}, 0},
        {"Only_EACC 5", {Lmr, false, false, Sacc}, 5}, {"Never 7", {Lmr}, 7},
        {"Only_RIva446 1", {Lmr}, std::nullopt}, {"LoopFrom 3", {Lmr}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommonFilterSkip(c.group, c.conditions), c.skip)
            << c.group << " variant " << c.conditions.modelVariant;
}

TEST(SheetDescriptor, PartsAndSheetKind)
{
    const struct {
        const char* text;
        SheetDescriptor parts;
        SheetKind kind;
    } cases[] = {
        {"[St_ChBank]GI_Sheet_Bank,Bank 3", {"St_ChBank", "GI_Sheet_Bank", "Bank 3"}, SheetKind::ChannelBank},
        {"[St_Common]GI_Sheet_Set,Mx", {"St_Common", "GI_Sheet_Set", "Mx"}, SheetKind::Common},
        {"GI_Sheet_MDC_AliasM,M", {"", "GI_Sheet_MDC_AliasM", "M"}, SheetKind::List},
        {"GI_Sheet_TopPage", {"", "GI_Sheet_TopPage", ""}, SheetKind::Plain},
        {"GI_Sheet_A,x,y", {"", "GI_Sheet_A", "x,y"}, SheetKind::Plain},
        {"[Odd,M", {"", "[Odd", "M"}, SheetKind::List},
    };
    for (const auto& c : cases) {
        const SheetDescriptor parts = ParseSheetDescriptor(c.text);
        EXPECT_EQ(parts.style, c.parts.style) << c.text;
        EXPECT_EQ(parts.name, c.parts.name) << c.text;
        EXPECT_EQ(parts.argument, c.parts.argument) << c.text;
        EXPECT_EQ(SheetKindOf(parts), c.kind) << c.text;
    }
}

TEST(ColumnWidthNames, ListEndsAtHashOrALineWithoutColon)
{
    const char* const lines[] = {"#GI_CellWidthRegList", "GI_Sheet_A:SheetA", "GI_Sheet_B:SheetB", "",
                                 "GI_Sheet_C:SheetC", "#End_Of_Ovl"};
    ScopedLanguage language(lines);
    EXPECT_EQ(WidthRegistryName(language.store(), "GI_Sheet_B"), "SheetB");
    EXPECT_EQ(WidthRegistryName(language.store(), "GI_Sheet_C"), "") << "after the empty line";
    EXPECT_EQ(WidthRegistryNames(language.store()), (std::vector<std::string>{"SheetA", "SheetB"}));

    const struct {
        int width, room, clamped;
    } cases[] = {{-40, 500, MinColumnWidth}, {5, 500, MinColumnWidth}, {120, 500, 120},
                 {600, 500, 500}, {100000, 2000, MaxColumnWidth}, {50, 3, MinColumnWidth}};
    for (const auto& c : cases)
        EXPECT_EQ(ClampColumnWidth(c.width, c.room), c.clamped) << c.width << " in " << c.room;
}

TEST(PrintedColumnWidth, ScaledByPrintFontResolutionAndFontSizeNeverPastTheBuiltWidth)
{
    const struct {
        const char* name;
        int points, dpi, ppi, percentage, saved, built, printed;
    } cases[] = {
        {"600 dpi printer, 10 points, fonts at 100 %: 6.25 dots per pixel", 10, 600, 96, 100, 100, 2000, 625},
        {"the preview's bitmap at screen resolution keeps the width", 10, 96, 96, 100, 100, 2000, 100},
        {"12 points at 1200 dpi: 15 dots per pixel", 12, 1200, 96, 100, 50, 2000, 750},
        {"80 % is 12 sixteenths in whole numbers, not 12.8", 10, 600, 96, 80, 60, 2000, 500},
        {"125 % is 20 sixteenths", 10, 600, 96, 125, 100, 2000, 500},
        {"half a dot rounds up", 10, 600, 96, 100, 2, 2000, 13},
        {"below half a dot rounds down", 10, 600, 96, 100, 3, 2000, 19},
        {"a widened column stops at the built width", 10, 600, 96, 100, 400, 1800, 1800},
        {"a percentage below one sixteenth divides by one", 10, 96, 96, 5, 10, 5000, 160},
        {"no screen resolution divides by one", 10, 96, 0, 100, 10, 5000, 960},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrintedColumnWidth(c.saved, c.built, PrintedWidthFactor(c.points, c.dpi, c.ppi, c.percentage)),
                  c.printed)
            << c.name;
}

} // namespace
