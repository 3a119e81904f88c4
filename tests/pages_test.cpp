// Every page the tree offers, for every model variant, read from the built English overlay: the
// tree is pruned as the controller prunes it, each page's rows are filtered as its sheet filters
// them, every cell text is parsed, and every bound cell is run once on the variant's new
// document. The rows are walked without widgets (tests/ui/allpages_test builds the same pages
// through the sheets); loops are read once, since their copies only count the argument on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cells/CellIds.h"
#include "cells/CellNames.h"
#include "cells/cmcCellObj.h"
#include "model/CellFamilies.h"
#include "model/HandleCell.h"
#include "model/ImageBytes.h"
#include "model/ImagePacking.h"
#include "model/InitialImage.h"
#include "model/MemoryMap.h"
#include "model/ModelType.h"
#include "model/UnplacedCells.h"
#include "sheets/SheetStyle.h"
#include "sheets/UnavailableRows.h"
#include "support/CellTestBench.h"
#include "support/MessageCapture.h"
#include "support/TestOverlay.h"

namespace {

constexpr int ModelVariants = 4;
// The model's part of the bank page names, as the tree's bank branch formats them.
const char* const VariantSuffix[ModelVariants] = {"Lmr", "Pmr", "PmrV", "RIva446"};
// Pages that windows of their own show rather than the tree.
const char* const WindowPages[] = {"GI_Sheet_CloneInfo", "GI_Sheet_LanguageSel"};
constexpr int ReadLimit = 2000;  // lines of one entry; a body without its "#" end stops here
// The language window's own cell, which the language selection builds with its window.
const char* const LanguageWindowCell = "CL_Langage_Select";

// Whether a tree node stays for the variant (Flag0 to Flag7 are its removal conditions). The
// digital pages (Flag5) are kept: they depend on an option of the image, not on the model.
bool NodeStays(const cmcCellObj& node, int variant)
{
    const bool removed[8] = {true, variant != 0, variant != 1 && variant != 2, variant != 2,
                             variant == 3, false, true, true};
    for (int flag = 0; flag < 8; ++flag)
        if (node.look.Flag(flag) && removed[flag])
            return false;
    return true;
}

// Whether the lines after a row-attribute group count, in normal operation on screen (no
// maintenance, dealer or maker mode; both option groups are read so that both get checked).
bool GroupCounts(const std::string& group, int variant)
{
    static const std::map<std::string, bool (*)(int)> filters = {
        {"Only_RIva446", [](int v) { return v == 3; }},  {"Only_notRIva446", [](int v) { return v != 3; }},
        {"Only_Pmr", [](int v) { return v == 1 || v == 2; }}, {"Only_Lmr", [](int v) { return v == 0; }},
        {"Only_VELT", [](int v) { return v == 2; }},      {"Only_notVELT", [](int v) { return v != 2; }},
        {"Only_EEDIT", [](int) { return false; }},        {"Only_notEEDIT", [](int) { return true; }},
        {"Only_Dealer", [](int) { return false; }},       {"Only_User", [](int) { return true; }},
        {"Only_Maker", [](int) { return false; }},        {"Only_Print", [](int) { return false; }},
        {"Only_SACC", [](int) { return true; }},          {"Only_EACC", [](int) { return true; }},
        {"Never", [](int) { return false; }},
    };
    const auto filter = filters.find(group);
    return filter == filters.end() || filter->second(variant);
}

// Filters that only the common sheet knows; a plain sheet would ignore them and show the rows
// to every model.
bool CommonSheetGroup(const std::string& group)
{
    static const std::set<std::string> groups = {"Only_Pmr", "Only_Lmr", "Only_VELT", "Only_notVELT", "Only_Dealer",
                                                 "Only_User", "Only_SACC", "Only_EACC", "Only_Maker", "Never"};
    return groups.contains(group);
}

// Lines a row-attribute line makes the walk skip.
int SkippedLines(const std::string& line, int variant, bool commonSheet)
{
    int skip = 0;
    for (std::size_t open = line.find('('); open != std::string::npos; open = line.find('(', open + 1)) {
        const std::size_t close = line.find(')', open);
        const std::string group = line.substr(open + 1, close - open - 1);
        const std::size_t blank = group.find(' ');
        const std::string name = group.substr(0, blank);
        EXPECT_TRUE(commonSheet || !CommonSheetGroup(name)) << name << " on a sheet that is not [St_Common]";
        if (!GroupCounts(name, variant))
            skip += blank == std::string::npos ? 0 : std::stoi(group.substr(blank + 1));
    }
    return skip;
}

struct PageCell {
    std::uint32_t category;
    std::uint32_t cell;
    std::int32_t argument;
};

struct Page {
    int rows = 0;
    int widest = 0;
    std::vector<PageCell> cells;
    std::set<std::string> popupMenus;
    // Each row's bound cells with their columns, and the style's fixed columns and rows.
    std::vector<std::vector<RowCell>> rowCells;
    int fixedCols = 0;
    int fixedRows = 0;
};

// The sheet name of a descriptor "[style]name,argument".
std::string SheetName(const std::string& descriptor)
{
    const std::size_t start = descriptor.find(']') == std::string::npos ? 0 : descriptor.find(']') + 1;
    return descriptor.substr(start, descriptor.find(',') - start);
}

class PagesTest : public ::testing::Test {
protected:
    PagesTest() { bench.behaviours = ProgramCellBehaviours(); }

    // The variant's new document, with channel 0 in use in a single bank so that the channel
    // rows show their option cells.
    void NewDocument(int variant)
    {
        bench.controller.model = variant;
        cmcEeprom& image = bench.controller.image;
        BuildInitialImage(image, variant);
        Unpack(image);
        SetWord(image.Data(), MemMap::BankSizes, MemMap::ChannelSlots);
        SetLong(image.Data(), MemMap::ChannelTable, 446006250);
    }

    std::string Line(const std::string& key, int n) { return store_->Line(key, n); }
    bool HasEntry(const std::string& key)
    {
        try {
            store_->Line(key, 0);
            return true;
        } catch (const FatalStopped&) {
            return false;
        }
    }

    // Descriptors of the pages the variant's tree offers, the bank pages included.
    std::vector<std::string> TreePages(int variant)
    {
        cmcCellObj basic;
        basic.ParseNext(Line("GI_Tree_Main_BasicCell", 0), nullptr, nullptr);
        std::vector<std::string> pages;
        int removedLevel = -1;  // level of the removed node whose children are being skipped
        for (int n = 0; n < ReadLimit; ++n) {
            const std::string line = Line("GI_Tree_Main_Body", n);
            if (line.starts_with("#"))
                break;
            const int level = static_cast<int>(line.find('+'));
            EXPECT_GE(level, 0) << line;
            if (removedLevel >= 0 && level > removedLevel)
                continue;
            removedLevel = -1;
            cmcCellObj node;
            node.ParseNext(std::string_view(line).substr(level + 1), nullptr, &basic);
            if (!NodeStays(node, variant)) {
                removedLevel = level;
                continue;
            }
            EXPECT_FALSE(node.displayText.empty()) << line;
            if (!node.argumentText.empty())
                pages.push_back(node.argumentText);
        }
        for (const std::string& branch : {Line("GI_Tree_Branch_Mch_BankOperation", 0), BankNode(variant)}) {
            cmcCellObj node;
            node.ParseNext(branch, nullptr, &basic);
            pages.push_back(node.argumentText);
        }
        pages.insert(pages.end(), std::begin(WindowPages), std::end(WindowPages));
        return pages;
    }
    std::string BankNode(int variant)
    {
        const std::string format = Line("GI_Tree_Branch_Mch_Bank", 0);
        char text[512];
        std::snprintf(text, sizeof text, format.c_str(), VariantSuffix[variant], 0);
        return text;
    }

    // The page's rows for the variant, every cell parsed.
    Page Build(const std::string& descriptor, int variant)
    {
        const std::string name = SheetName(descriptor);
        const bool commonSheet = descriptor.starts_with("[St_Common]");
        Page page;
        cmcCellObj basic;
        Line(name + "_Style", 0);
        basic.ParseNext(Line(name + "_BasicCell", 0), nullptr, nullptr);
        page.popupMenus.insert(basic.PopupMenuName());
        SheetStyle style;
        ForEachGroup(Line(name + "_Style", 0), [&](std::string_view group) { ApplyStyleGroup(style, group); });
        page.fixedCols = style.fixedCols;
        page.fixedRows = style.fixedRows;
        CellCounters counters{};
        int skip = 0;
        for (int n = 0; n < ReadLimit; ++n) {
            const std::string line = Line(name + "_Cells", n);
            if (line.starts_with("#"))
                break;
            if (skip > 0) {
                --skip;
                continue;
            }
            if (line.starts_with(":")) {
                skip = SkippedLines(line, variant, commonSheet);
                continue;
            }
            ++page.rows;
            std::vector<RowCell>& rowCells = page.rowCells.emplace_back();
            int columns = 0;
            for (std::string_view rest = line; !rest.empty(); ++columns) {
                cmcCellObj cell;
                rest = cell.ParseNext(rest, &counters, &basic);
                page.popupMenus.insert(cell.PopupMenuName());
                if (cell.cell != CellNone)
                    page.cells.push_back({cell.category, cell.cell, cell.argument});
                if (cell.cell != CellNone)
                    rowCells.push_back({columns, cell.cell});
            }
            page.widest = std::max(page.widest, columns);
        }
        return page;
    }

    // The text the cell shows when painted.
    std::string Paint(const PageCell& bound)
    {
        cmcCellObj cell = CellTestBench::Cell(bound.category, bound.cell, bound.argument);
        cmcCellCapsule capsule;
        capsule.cell = &cell;
        HandleCell(nullptr, capsule, 0);
        return capsule.text;
    }

    MessageCapture messages;
    CellTestBench bench;
    cmcGTex* store_ = &bench.language.store();
};

TEST_F(PagesTest, EveryPageOfEveryVariantParsesAndItsCellsRun)
{
    std::map<std::string, std::set<std::string>> yetByFamily;
    std::set<std::string> missingMenus;
    for (int variant = 0; variant < ModelVariants; ++variant) {
        NewDocument(variant);
        const std::vector<std::string> descriptors = TreePages(variant);
        EXPECT_GT(descriptors.size(), 8u);
        for (const std::string& descriptor : descriptors) {
            const std::string name = SheetName(descriptor);
            SCOPED_TRACE(testing::Message() << "variant " << variant << " page " << name);
            Page page;
            ASSERT_NO_THROW(page = Build(descriptor, variant)) << messages.fatals.back();
            EXPECT_GT(page.rows, 0);
            EXPECT_GT(page.widest, 0);
            for (const std::string& menu : page.popupMenus)
                if (!menu.empty() && !HasEntry(menu + "_Body"))
                    missingMenus.insert(menu);
            for (const PageCell& cell : page.cells) {
                std::string text;
                ASSERT_NO_THROW(text = Paint(cell)) << NameOfCell(cell.cell);
                const std::string cellName = NameOfCell(cell.cell);
                if (text.ends_with("*Yet*") && cellName != LanguageWindowCell) {
                    const bool item = !cellName.starts_with("CL_");
                    const std::size_t family = cellName.find('_', 3);
                    yetByFamily[item ? "list items" : cellName.substr(3, family - 3)].insert(cellName);
                }
                EXPECT_NE(text, "error") << cellName << ' ' << cell.argument << " on a new document";
            }
        }
    }
    std::size_t yet = 0;
    for (const auto& [family, cells] : yetByFamily) {
        yet += cells.size();
        std::cout << "*Yet* " << family << " (" << cells.size() << "):";
        for (const std::string& cell : cells)
            std::cout << ' ' << cell;
        std::cout << '\n';
    }
    std::cout << "*Yet* in all: " << yet << " cells\n";
    EXPECT_EQ(yet, 0u) << "every cell on a page has a behaviour or is in the unplaced table";
    for (const std::string& menu : missingMenus)
        std::cout << "popup menu not in the overlay yet: " << menu << '\n';
}

TEST_F(PagesTest, ModelFiltersShowEachVariantOnlyItsRows)
{
    const struct {
        const char* page;
        std::uint32_t cell;
        bool shown[ModelVariants];
    } cases[] = {
        {"[St_Common]GI_Sheet_KeyDisp", CL_KDisp_Key_Conv_P0, {true, true, true, false}},
        {"[St_Common]GI_Sheet_KeyDisp", CL_KDisp_Key_Pmr446_RightUp, {false, false, false, true}},
        {"[St_Common]GI_Sheet_ScanCommon", CL_ScanComm_AutoChCall_PmrOnly, {false, true, true, false}},
        {"[St_Common]GI_Sheet_Common", CL_Comm_Dig_Rs232c_Speed, {false, false, false, true}},
        {"[St_Common]GI_Sheet_Emergency", CL_Emer_VELT_Code_EmerKey, {false, false, true, false}},
    };
    for (const auto& c : cases) {
        for (int variant = 0; variant < ModelVariants; ++variant) {
            SCOPED_TRACE(testing::Message() << c.page << " variant " << variant);
            const Page page = Build(c.page, variant);
            const bool shown = std::any_of(page.cells.begin(), page.cells.end(),
                                           [&](const PageCell& cell) { return cell.cell == c.cell; });
            EXPECT_EQ(shown, c.shown[variant]) << NameOfCell(c.cell);
        }
    }
}

// The decode table and the transmit codes hold 5-tone codes on the 5-tone variants and 2-tone
// codes on the others, and the user tones of 5-tone radios take the bytes of the 2-tone tones:
// a page reading them the other way would show their bytes as settings they are not, and its
// edits would overwrite the codes the radio holds.
TEST_F(PagesTest, EachVariantsPagesReadTheCodeTablesAsItsRadioHoldsThem)
{
    const struct {
        std::uint32_t category;
        bool fiveTone;
    } tables[] = {
        {CT_2Tone_Code, false}, {CT_2ToneTX_Common, false}, {CT_RX_Code, true}, {CT_TX_Code, true}, {CT_UserTone, true}};
    for (int variant = 0; variant < ModelVariants; ++variant) {
        NewDocument(variant);
        std::set<std::uint32_t> categories;
        for (const std::string& descriptor : TreePages(variant))
            for (const PageCell& cell : Build(descriptor, variant).cells)
                categories.insert(cell.category);
        for (const auto& table : tables)
            EXPECT_EQ(categories.contains(table.category), table.fiveTone == HasFiveTone(ModelOf(variant)))
                << "variant " << variant << ", category " << table.category;
    }
}

TEST_F(PagesTest, TreeOffersEachVariantItsBankPage)
{
    for (int variant = 0; variant < ModelVariants; ++variant) {
        const std::vector<std::string> pages = TreePages(variant);
        const std::string bankPage = std::string("GI_Sheet_Mch_") + VariantSuffix[variant];
        EXPECT_EQ(std::count_if(pages.begin(), pages.end(), [&](const std::string& page) { return SheetName(page) == bankPage; }), 1);
    }
}

// With the view option off no page of any variant, in either language, keeps a row whose every
// setting has no place, and a page with nothing left keeps its rows behind its note. With the
// option on the sheets leave every row as the overlay gives it (tests/ui/unavailablerows_test).
TEST_F(PagesTest, RowsOfOnlyUnplacedSettingsAreLeftOutUnlessShown)
{
    cmcGTex german;
    german.Open(BuiltDataPath("RT5064N_DE.OVL"));
    cmcGTex* const languages[] = {&bench.language.store(), &german};
    for (cmcGTex* language : languages) {
        store_ = language;
        std::map<std::string, int> hiddenOnCommon;
        for (int variant = 0; variant < ModelVariants; ++variant) {
            for (const std::string& descriptor : TreePages(variant)) {
                SCOPED_TRACE(testing::Message() << (language == &german ? "de" : "en") << " variant " << variant
                                                << " page " << descriptor);
                const Page page = Build(descriptor, variant);
                const UnavailableRows plan = PlanUnavailableRows(page.rowCells, page.fixedCols, page.fixedRows);
                ASSERT_EQ(plan.keep.size(), page.rowCells.size());
                int kept = 0;
                for (std::size_t row = 0; row < page.rowCells.size(); ++row) {
                    std::vector<std::uint32_t> settings;
                    for (const RowCell& cell : page.rowCells[row])
                        if (cell.col >= page.fixedCols)
                            settings.push_back(cell.cell);
                    const bool dead = static_cast<int>(row) >= page.fixedRows && !settings.empty() &&
                                      std::all_of(settings.begin(), settings.end(), IsUnplacedCell);
                    if (plan.nothingLeft) {
                        EXPECT_TRUE(plan.keep[row]) << "behind the note, the rows stay for the option";
                        continue;
                    }
                    EXPECT_EQ(plan.keep[row] && dead, false) << "row " << row << " of only unplaced settings";
                    kept += plan.keep[row] ? 1 : 0;
                }
                if (!plan.nothingLeft && kept == 0)
                    ADD_FAILURE() << "every row left out without the note";
                if (SheetName(descriptor) == "GI_Sheet_Common")
                    hiddenOnCommon[descriptor] = page.rows - kept;
            }
        }
        // The page the technician met with rows of "----": most of its rows go.
        for (const auto& [descriptor, hidden] : hiddenOnCommon)
            EXPECT_GT(hidden, 40) << descriptor;
    }
    store_ = &bench.language.store();
}

} // namespace
