// The plain parts of a sheet: which rows it has, the rows of settings without a place it leaves
// out, its style line, the common-page filters, page descriptors, the names and bounds of saved column widths and their scaling for paper.
#include <gtest/gtest.h>

#include <algorithm>

#include "sheets/ColumnWidthNames.h"
#include "sheets/PrintedColumnWidth.h"
#include "sheets/CommonRowFilters.h"
#include "sheets/SheetDescriptor.h"
#include "sheets/SheetRowPlan.h"
#include "sheets/SheetStyle.h"
#include "sheets/UnavailableRows.h"
#include "cells/CellIds.h"
#include "support/TestOverlay.h"

namespace {

// The rows of `lines` under the base groups; every line that is not a row attribute has one
// cell per "|" plus one.
SheetRowPlan Plan(const std::vector<std::string>& lines, RowConditions conditions = {})
{
    // Count is handed the lines, a callback that applies each attribute group as a base group
    // under `conditions`, and a cell counter that counts bars plus one, so "d|e|f" has 2 bars and
    // counts 3 cells.
    SheetRowPlan plan;
    plan.Count(
        lines, [&](std::string_view group) { plan.ApplyBaseGroup(group, conditions); },
        [](std::string_view line) { return static_cast<int>(std::count(line.begin(), line.end(), '|')) + 1; });
    return plan;
}

// Each planned row keeps the index of the source line it came from, so a line repeated by a loop
// appears once per pass.
std::vector<int> LinesOf(const SheetRowPlan& plan)
{
    std::vector<int> lines;
    for (const clsSheeRowAtr& row : plan.rows)
        lines.push_back(row.line);
    return lines;
}

// One flag per planned row, in plan order, telling whether that row takes part in multi-selection.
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
    // SelectOFF clears multi-selection for every following row until SelectON. The widest row,
    // "d|e|f", sets widest to 3.
    const SheetRowPlan plan = Plan({":(SelectOFF)", "a|b", "c", ":(SelectON)", "d|e|f", "g"});
    EXPECT_EQ(SelectionOf(plan), (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(plan.widest, 3);

    SheetRowPlan lists;
    // With selectSwitches false, SelectOFF leaves the row in multi-selection.
    lists.selectSwitches = false;
    lists.Count({":(SelectOFF)", "a"}, [&](std::string_view group) { lists.ApplyBaseGroup(group, {}); },
                [](std::string_view) { return 1; });
    EXPECT_TRUE(lists.rows.front().InMultiSelection()) << "list sheets decide multi-selection themselves";
}

TEST(SheetStyle, EveryAttribute)
{
    SheetStyle style;
    // Groups are applied in order. The title font's comma fields give face "Serif", height -20 and
    // style fsBold. The trailing Unknown and unclosed groups must not disturb the fields checked
    // below.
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
    // A style that no group has touched keeps the gray text colour for its title.
    EXPECT_EQ(SheetStyle{}.titleColor, ColorGrayText);
}

TEST(CommonRowFilters, EveryVariantAndFlag)
{
    // Model variant numbers, named only so the table reads; variant 4 is not tested.
    constexpr int Lmr = 0, Pmr = 1, Velt = 2, Riva = 3, Spare = 5;
    // The access flags are single bits in the fourth condition field, so SACC and EACC can be
    // tested one at a time.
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
    // The result is the number of lines to skip when the filter excludes the conditions, 0 when it
    // admits them, and nothing when the group is not a common-page filter. Only_RIva446 and
    // LoopFrom give nothing, and Never always skips.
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
        {"[St_ChBank]GI_Sheet_Bank,Bank 3", {"St_ChBank", "GI_Sheet_Bank", "Bank 3", 3}, SheetKind::ChannelBank},
        {"[St_ChBank]GI_Sheet_Bank,Bank 8", {"St_ChBank", "GI_Sheet_Bank", "Bank 8", std::nullopt}, SheetKind::ChannelBank},
        {"[St_Common]GI_Sheet_Set,Bank 3", {"St_Common", "GI_Sheet_Set", "Bank 3", std::nullopt}, SheetKind::Common},
        {"[St_Common]GI_Sheet_Set,Mx", {"St_Common", "GI_Sheet_Set", "Mx", std::nullopt}, SheetKind::Common},
        {"GI_Sheet_MDC_AliasM,M", {"", "GI_Sheet_MDC_AliasM", "M", std::nullopt}, SheetKind::List},
        {"GI_Sheet_TopPage", {"", "GI_Sheet_TopPage", "", std::nullopt}, SheetKind::Plain},
        {"GI_Sheet_A,x,y", {"", "GI_Sheet_A", "x,y", std::nullopt}, SheetKind::Plain},
        {"[Odd,M", {"", "[Odd", "M", std::nullopt}, SheetKind::List},
    };
    for (const auto& c : cases) {
        // The bracketed style comes first, the name runs up to the first comma, and the argument
        // is all the rest, commas included ("x,y"). A "[" without a closing "]" stays in the name
        // with the style empty.
        const SheetDescriptor parts = ParseSheetDescriptor(c.text);
        EXPECT_EQ(parts.style, c.parts.style) << c.text;
        EXPECT_EQ(parts.name, c.parts.name) << c.text;
        EXPECT_EQ(parts.argument, c.parts.argument) << c.text;
        // A bank is read only from a St_ChBank page, and even there "Bank 8" gives none. "Bank 3"
        // on a St_Common page gives none.
        EXPECT_EQ(parts.bank, c.parts.bank) << c.text << ": only a bank page has a bank";
        // The kind is not decided by whether an argument is present: "x,y" gives a plain sheet,
        // while "M" gives a list.
        EXPECT_EQ(SheetKindOf(parts), c.kind) << c.text;
    }
}

TEST(ColumnWidthNames, ListEndsAtHashOrALineWithoutColon)
{
    const char* const lines[] = {"#GI_CellWidthRegList", "GI_Sheet_A:SheetA", "GI_Sheet_B:SheetB", "",
                                 "GI_Sheet_C:SheetC", "#End_Of_Ovl"};
    // The overlay's width list starts at "#GI_CellWidthRegList" and pairs a sheet name with a
    // registry name at each colon. The empty line ends the list, so GI_Sheet_C is never reached.
    ScopedLanguage language(lines);
    EXPECT_EQ(WidthRegistryName(language.store(), "GI_Sheet_B"), "SheetB");
    EXPECT_EQ(WidthRegistryName(language.store(), "GI_Sheet_C"), "") << "after the empty line";
    EXPECT_EQ(WidthRegistryNames(language.store()), (std::vector<std::string>{"SheetA", "SheetB"}));

    const struct {
        int width, room, clamped;
    } cases[] = {{-40, 500, MinColumnWidth}, {5, 500, MinColumnWidth}, {120, 500, 120},
                 {600, 500, 500}, {100000, 2000, MaxColumnWidth}, {50, 3, MinColumnWidth}};
    // Widths are clamped first to the room and then to MaxColumnWidth, and MinColumnWidth wins
    // over both, as the room of 3 shows.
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
    // The factor multiplies by printer dpi over screen ppi (600/96 = 6.25) and by points over 10.
    // It divides by the percentage in whole sixteenths (80 % gives 12, so 60·6.25/0.75 = 500). A
    // zero divisor becomes one. The result never exceeds the built width.
    for (const auto& c : cases)
        EXPECT_EQ(PrintedColumnWidth(c.saved, c.built, PrintedWidthFactor(c.points, c.dpi, c.ppi, c.percentage)),
                  c.printed)
            << c.name;
}

// Rows by their bound cells: placed (P, Q), unplaced (U, V); a row without any is a heading or
// a label row. Column 0 holds the settings unless a case says otherwise.
constexpr std::uint32_t P = CL_Comm_UserPassword;
// P and Q are settings with a place; U and V are settings without one.
constexpr std::uint32_t Q = CL_Comm_Tot_Timer;
constexpr std::uint32_t U = CL_Comm_IniSetModeAccess;
constexpr std::uint32_t V = CL_Comm_SetModeAccess;

using Row = std::vector<RowCell>;

// Builds a row whose cells all sit in column 0, the settings column for the row tests.
Row In0(std::vector<std::uint32_t> cells)
{
    Row row;
    for (const std::uint32_t cell : cells)
        row.push_back({0, cell});
    return row;
}

TEST(UnavailableRows, RowsOfOnlyUnplacedSettingsGoWithTheirEmptiedHeadings)
{
    const struct {
        const char* name;
        std::vector<Row> rows;
        int fixedRows;
        std::vector<bool> keep;
        int unavailable;
        bool nothingLeft;
    } cases[] = {
        {"every setting placed", {{}, In0({P}), In0({Q})}, 0, {true, true, true}, 0, false},
        {"an unplaced row goes, its heading stays", {{}, In0({P}), In0({U})}, 0, {true, true, false}, 1, false},
        {"a heading whose rows all go goes too", {{}, In0({P}), {}, In0({U}), In0({V})}, 0,
         {true, true, false, false, false}, 2, false},
        {"a row with one placed setting stays", {{}, In0({U, P}), In0({V})}, 0, {true, true, false}, 2, false},
        {"a heading without rows stays", {{}, {}, In0({P})}, 0, {true, true, true}, 0, false},
        {"the same setting in a loop counts once", {{}, In0({P, U}), In0({P, U}), In0({U})}, 1,
         {true, true, true, false}, 1, false},
        {"fixed rows always stay and count for nothing", {In0({U}), In0({P})}, 1, {true, true}, 0, false},
        {"nothing left keeps every row", {{}, In0({U}), In0({V}), In0({U})}, 1, {true, true, true, true}, 2, true},
        {"no settings at all is not nothing left", {{}, {}}, 0, {true, true}, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The middle argument is 0 here, while the column test passes 1. The rows before fixedRows
        // are always kept and not counted. unavailableSettings counts distinct unplaced settings,
        // so U seen three times in a loop counts once. A row holding a placed setting stays even
        // though its unplaced settings still count, as in the U, P case with count 2. When no
        // placed setting remains, nothingLeft keeps every row.
        const UnavailableRows plan = PlanUnavailableRows(c.rows, 0, c.fixedRows);
        EXPECT_EQ(plan.keep, c.keep);
        EXPECT_EQ(plan.unavailableSettings, c.unavailable);
        EXPECT_EQ(plan.nothingLeft, c.nothingLeft);
    }
}

// A table of systems: a label in the fixed column 0, settings across. A column whose settings
// all lack a place goes; the fixed column, whatever it holds, stays.
TEST(UnavailableRows, ColumnsOfOnlyUnplacedSettingsGo)
{
    // A label cell that is not one of the unplaced settings fills column 0.
    constexpr std::uint32_t Label = CL_Mdc_SelCall_Text;
    const struct {
        const char* name;
        std::vector<Row> rows;
        std::vector<bool> keepColumn;
        bool nothingLeft;
    } cases[] = {
        {"an unplaced column between placed ones",
         {{}, {{0, Label}, {1, P}, {2, U}, {3, Q}}, {{0, Label}, {1, P}, {2, U}, {3, Q}}},
         {true, true, false, true}, false},
        {"a column placed in one row stays", {{}, {{0, Label}, {1, P}, {2, U}}, {{0, Label}, {1, P}, {2, Q}}},
         {true, true, true}, false},
        {"the fixed column stays with an unplaced label", {{}, {{0, U}, {1, P}}}, {true, true}, false},
        {"a fixed row's cells count for nothing", {{{1, U}}, {{0, Label}, {1, P}}}, {true, true}, false},
        {"nothing left keeps every column", {{}, {{0, Label}, {1, U}}, {{0, Label}, {1, V}}}, {true, true}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One fixed column and one fixed row. Column 0 and the cells of row 0 never decide whether
        // a column goes, and a column stays as soon as one later row places a setting in it.
        const UnavailableRows plan = PlanUnavailableRows(c.rows, 1, 1);
        EXPECT_EQ(plan.keepColumn, c.keepColumn);
        EXPECT_EQ(plan.nothingLeft, c.nothingLeft);
    }
}

// Fills only the two fields the note text reads.
UnavailableRows PlanOf(int unavailable, bool nothingLeft)
{
    UnavailableRows plan;
    plan.unavailableSettings = unavailable;
    plan.nothingLeft = nothingLeft;
    return plan;
}

TEST(UnavailableRows, NoteTextByCount)
{
    const std::vector<std::string> lines = {"none left", "one setting", "%d settings (%d)"};
    const struct {
        const char* name;
        UnavailableRows plan;
        std::string text;
    } cases[] = {
        {"nothing left", PlanOf(4, true), "none left"},
        {"one", PlanOf(1, false), "one setting"},
        {"a count, only the first %d", PlanOf(12, false), "12 settings (%d)"},
    };
    // nothingLeft chooses the first line whatever the count, a count of 1 chooses the second, and
    // any other count is formatted into the first %d of the third line while the second %d stays
    // literal.
    for (const auto& c : cases)
        EXPECT_EQ(UnavailableNoteText(c.plan, lines), c.text) << c.name;
}

} // namespace
