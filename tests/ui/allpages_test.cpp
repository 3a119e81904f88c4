// Every page of every model variant built the way the program builds it: the controller's tree
// of the variant offers the pages (the digital option on, so that its pages come too), each page
// opens through the controller into its sheet class, offscreen, on the variant's new document.
// No page may stop the program, every cell must carry a known name and paint through its sheet
// without an error, and every list an Enter opens must be in the overlay.
#include <gtest/gtest.h>

// Before Qt, whose "slots" keyword the record tables use as a name.
#include "model/CellRequest.h"

#include <QTest>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "cells/CellIds.h"
#include "cells/CellNames.h"
#include "core/ui/cuiMain.h"
#include "model/ImageBytes.h"
#include "model/MemoryMap.h"
#include "model/UnplacedCells.h"
#include "overlay/cmcGTex.h"
#include "sheets/ui/cuiCellEditor.h"
#include "sheets/ui/cuiSheet.h"
#include "sheets/ui/iuiTree.h"
#include "support/ManualTime.h"
#include "support/MessageCapture.h"
#include "support/TempFolder.h"
#include "support/ui/ProgramRun.h"
#include "support/ui/WidgetTest.h"

namespace {

// Sheets that open in windows of their own rather than from the tree; the language window's
// sheet belongs to the language selection.
const char* const WindowSheets[] = {"GI_Sheet_CloneInfo"};
constexpr std::uint8_t DigitalOption = 0x10;
constexpr std::uint32_t FirstChannelHz = 446006250;

// Answers every popup a cell asks for without opening it, after checking that its list is
// in the overlay.
class ListKeyCheck final : public PopupLists, public FlagBitsPopup, public PasswordDialog {
public:
    explicit ListKeyCheck(cmcGTex& store) : store_(store) {}

    int OpenList(cmcCellCapsule& capsule, std::uint32_t, std::int32_t, const std::string& listKey) override
    {
        if (!Has(listKey + "_Cells"))
            missing.insert(listKey + " (from " + NameOfCell(capsule.cell->cell) + ")");
        ++opened;
        return CellResult::Nothing;
    }
    int OpenFlagBits(cmcCellCapsule&, const std::string&, std::uint32_t) override
    {
        ++opened;
        return CellResult::Nothing;
    }
    std::optional<std::string> AskReadWritePassword(const std::string&) override { return std::nullopt; }

    std::set<std::string> missing;
    int opened = 0;

private:
    bool Has(const std::string& key)
    {
        try {
            store_.Line(key, 0);
            return true;
        } catch (const FatalStopped&) {
            return false;
        }
    }

    cmcGTex& store_;
};

class AllPagesTest : public WidgetTest, public ::testing::WithParamInterface<int> {
protected:
    // The variant's new document with its digital pages and a channel in use in the first bank.
    void Open(int model)
    {
        run->shell->ChangeModel(model);
        ASSERT_EQ(run->main->ModelType(), model);
        std::uint8_t* image = run->main->Document().current.Data();
        image[MemMap::OptionFlags] |= DigitalOption;
        if (GetLong(image, MemMap::ChannelTable) == 0)
            SetLong(image, MemMap::ChannelTable, FirstChannelHz);
        run->shell->RebuildTree();
        run->shell->ConnectServices({.lists = &check, .flagBits = &check, .passwords = &check});
    }

    std::vector<std::string> Pages()
    {
        std::vector<std::string> pages;
        for (QTreeWidgetItem* node : run->shell->Tree()->Nodes())
            pages.push_back(run->shell->Tree()->CellOf(node)->argumentText);
        pages.insert(pages.end(), std::begin(WindowSheets), std::end(WindowSheets));
        return pages;
    }

    // Paints every cell through the sheet's handler; returns the selectable cells whose
    // category and identifier no page before showed.
    std::vector<GridCell> PaintAll(cuiSheet& sheet)
    {
        std::vector<GridCell> distinct;
        const cuiGrid& grid = sheet.Grid();
        for (int row = 0; row < grid.RowCount(); ++row) {
            for (int col = 0; col < grid.ColCount(); ++col) {
                cmcCellObj& cell = sheet.CellAt({col, row});
                EXPECT_TRUE(cell.cell == CellNone || !NameOfCell(cell.cell).empty()) << cell.cell << " at " << col << "," << row;
                CellCanvas canvas;
                cmcCellCapsule capsule;
                capsule.cell = &cell;
                capsule.canvas = &canvas;
                sheet.HandlePaint(capsule);
                EXPECT_FALSE(capsule.text.ends_with("*Yet*")) << NameOfCell(cell.cell);
                EXPECT_NE(capsule.text, "error") << NameOfCell(cell.cell) << ' ' << cell.argument;
                if (cell.cell != CellNone && sheet.IsSelectable({col, row}) &&
                    seen.insert({cell.category, cell.cell}).second)
                    distinct.push_back({col, row});
            }
        }
        return distinct;
    }

    // The program starts with the view option off: no row shown holds only settings without a
    // place, and a page with nothing left shows its note instead of its grid.
    static void ExpectNoRowOfOnlyUnplacedSettings(cuiSheet& sheet)
    {
        if (!sheet.Grid().isVisibleTo(&sheet)) {
            EXPECT_FALSE(sheet.Printable()) << "a page showing only its note does not print";
            return;
        }
        for (int row = sheet.Style().fixedRows; row < sheet.Grid().RowCount(); ++row) {
            int bound = 0;
            int unplaced = 0;
            for (int col = sheet.Style().fixedCols; col < sheet.Grid().ColCount(); ++col) {
                const std::uint32_t cell = sheet.CellAt({col, row}).cell;
                bound += cell != CellNone ? 1 : 0;
                unplaced += cell != CellNone && IsUnplacedCell(cell) ? 1 : 0;
            }
            EXPECT_TRUE(bound == 0 || unplaced < bound) << "row " << row << " shows only settings without a place";
        }
    }

    // Enter on the cell as the user presses it; an editor it opens is left with Escape.
    void Enter(cuiSheet& sheet, GridCell at)
    {
        sheet.FocusCell(at);
        QTest::keyClick(&sheet.Grid(), Qt::Key_Return);
        if (cuiCellEditor* editor = sheet.InPlaceEditor())
            QTest::keyClick(editor, Qt::Key_Escape);
    }

    ManualTime time;
    MessageCapture messages;
    TempFolder home;
    std::unique_ptr<ProgramRun> run = std::make_unique<ProgramRun>(home.Path());
    ListKeyCheck check{run->lang};
    std::set<std::tuple<std::uint32_t, std::uint32_t>> seen;
};

TEST_P(AllPagesTest, EveryPageBuildsThroughItsSheetAndItsListsExist)
{
    ASSERT_NO_FATAL_FAILURE(Open(GetParam()));
    const std::vector<std::string> pages = Pages();
    EXPECT_GT(pages.size(), 30u);
    for (const std::string& page : pages) {
        SCOPED_TRACE(page);
        ASSERT_NO_THROW(run->shell->ShowSheet(page)) << (messages.fatals.empty() ? "" : messages.fatals.back());
        cuiSheet* sheet = run->shell->Sheet();
        ASSERT_NE(sheet, nullptr);
        EXPECT_GT(sheet->Grid().RowCount(), 0);
        EXPECT_GT(sheet->Grid().ColCount(), 0);
        ExpectNoRowOfOnlyUnplacedSettings(*sheet);
        // The top page's cell runs the page commands; its Enter would leave the page.
        const bool commands = page == "GI_Sheet_TopPage";
        for (const GridCell at : PaintAll(*sheet)) {
            if (commands)
                continue;
            ASSERT_NO_THROW(Enter(*sheet, at)) << NameOfCell(sheet->CellAt(at).cell);
        }
        ASSERT_EQ(run->shell->Sheet(), sheet) << "a cell left the page";
    }
    EXPECT_GT(check.opened, 50);
    EXPECT_TRUE(check.missing.empty()) << ::testing::PrintToString(check.missing);
    EXPECT_TRUE(messages.fatals.empty());
}

INSTANTIATE_TEST_SUITE_P(EveryModel, AllPagesTest, ::testing::Values(0, 1, 2, 3));

} // namespace
