// Every value a page shows fits its column: every page of every model variant opened through the
// controller in English and in German, offscreen, each bound cell's text measured in its font
// against its column by the painter's own rule. A value chosen later fits as well: every list
// cell is stepped through its items (the Space key of the cell) and each item measured the same
// way. The navigation tree's default width fits its longest label in both languages, and every
// page that prints has a title.
#include <gtest/gtest.h>

// Before Qt, whose "slots" keyword the record tables use as a name.
#include "model/CellRequest.h"

#include <QTest>
#include <QTreeWidget>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "cells/CellIds.h"
#include "cells/CellNames.h"
#include "base/Globals.h"
#include "cells/ui/CellQtLook.h"
#include "core/ControllerRecordService.h"
#include "core/ui/MainPanes.h"
#include "core/ui/cuiMain.h"
#include "model/BankQueries.h"
#include "model/ImageBytes.h"
#include "model/MemoryMap.h"
#include "platform/ui/Cp1252.h"
#include "sheets/ColumnWidthNames.h"
#include "sheets/SheetServices.h"
#include "sheets/TextPlacement.h"
#include "sheets/ui/cuiCellEditor.h"
#include "sheets/ui/cuiSheet.h"
#include "sheets/ui/iuiTree.h"
#include "support/ManualTime.h"
#include "support/MessageCapture.h"
#include "support/TempFolder.h"
#include "support/ui/ProgramRun.h"
#include "support/ui/WidgetTest.h"

namespace {

constexpr std::uint8_t DigitalOption = 0x10;
// More steps than the longest selection list has items; a number steps on without coming back.
constexpr int MaxSteps = 160;
constexpr int German = 1;
const char* const Languages[] = {"English", "German"};
// More columns than any page keeps widths for.
constexpr int SavedColumns = 64;

class ColumnWidths : public WidgetTest, public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    // The variant's new document with its digital pages, in the language; with two banks of
    // channels unless the bank is to stay as a new document has it.
    void Open(int model, int language, bool twoBanks = true)
    {
        run->settings.language = language;
        run->shell->ChangeLanguage();
        ASSERT_EQ(run->main->Language(), language);
        run->shell->ChangeModel(model);
        run->main->Document().current.Data()[MemMap::OptionFlags] |= DigitalOption;
        if (twoBanks)
            SetBankMode(run->main->Document().current.Data(), true);
        run->shell->RebuildTree();
    }

    // The cells of the page whose value does not fit: "name (row, col): text".
    std::vector<std::string> Clipped(cuiSheet& sheet)
    {
        std::vector<std::string> clipped;
        const cuiGrid& grid = sheet.Grid();
        for (int row = grid.FixedRows(); row < grid.RowCount(); ++row)
            for (int col = 0; col < grid.ColCount(); ++col)
                if (const auto text = ClippedText(sheet, {col, row}))
                    clipped.push_back(NameOfCell(sheet.CellAt({col, row}).cell) + " (" + std::to_string(row) + ", " +
                                      std::to_string(col) + "): " + *text);
        return clipped;
    }

    static std::optional<std::string> ClippedText(cuiSheet& sheet, GridCell at)
    {
        const cuiGrid& grid = sheet.Grid();
        cmcCellObj& cell = sheet.CellAt(at);
        const int width = grid.ColWidth(at.col);
        // A text may run on into the cells tied to its right.
        const bool spills = at.col + 1 < grid.ColCount() && sheet.CellAt({at.col + 1, at.row}).look.tiedLeft;
        if (cell.category == CategoryNone || width <= 0 || spills)
            return std::nullopt;
        CellCanvas canvas;
        cmcCellCapsule capsule;
        capsule.cell = &cell;
        capsule.canvas = &canvas;
        sheet.HandlePaint(capsule);
        if (canvas.segments)
            return std::nullopt; // drawn in the segment font, sized by its own sample
        const cmcFont* font = cell.Font() ? cell.Font() : sheet.BasicCell().Font();
        const QFontMetrics metrics(font ? CellFontToQFont(*font) : QFont());
        for (const QString& line : FromCp1252(capsule.text).split(u'\n')) {
            const int advance = metrics.horizontalAdvance(line);
            if (!LineFits(LineLeft(cell.look.hAlign, 0, width - 1, advance, 1.0), advance, width - 1))
                return capsule.text;
        }
        return std::nullopt;
    }

    // Shows every page of the tree, expecting each to show its values whole; the pages shown.
    int ShowEveryPageWhole()
    {
        int pages = 0;
        for (const std::string& page : run->shell->Tree()->Pages()) {
            SCOPED_TRACE(page);
            run->shell->ShowSheet(page);
            cuiSheet* sheet = run->shell->Sheet();
            EXPECT_NE(sheet, nullptr);
            if (sheet) {
                EXPECT_EQ(Clipped(*sheet), std::vector<std::string>{});
            }
            ++pages;
        }
        return pages;
    }

    // Steps the cell through the values its Space key reaches until it shows its first text
    // again; the texts that did not fit, "name: text".
    std::vector<std::string> ClippedSteps(cuiSheet& sheet, GridCell at)
    {
        std::vector<std::string> clipped;
        const std::string first = ShownText(sheet, at);
        const int rows = sheet.Grid().RowCount();
        for (int step = 0; step < MaxSteps; ++step) {
            sheet.ActOnCell(at, CellKey::Space, CellCommand::None);
            if (cuiCellEditor* editor = sheet.InPlaceEditor()) {
                QTest::keyClick(editor, Qt::Key_Escape); // a number that takes Space as typing
                break;
            }
            if (sheet.Grid().RowCount() != rows)
                break; // the page changed its rows: its cells are no longer the ones walked
            const std::string text = ShownText(sheet, at);
            if (const auto shown = ClippedText(sheet, at))
                clipped.push_back(NameOfCell(sheet.CellAt(at).cell) + ": " + *shown);
            if (text == first)
                break;
        }
        return clipped;
    }

    static std::string ShownText(cuiSheet& sheet, GridCell at)
    {
        CellCanvas canvas;
        cmcCellCapsule capsule;
        capsule.cell = &sheet.CellAt(at);
        capsule.canvas = &canvas;
        sheet.HandlePaint(capsule);
        return capsule.text;
    }

    ManualTime time;
    MessageCapture messages;
    TempFolder home;
    std::unique_ptr<ProgramRun> run = std::make_unique<ProgramRun>(home.Path());
};

// Every cell of a page's columns is walked once per page and cell: the rows of a bank or a list
// repeat the same cells.
TEST_P(ColumnWidths, EveryItemAListCellCanShowFitsItsColumn)
{
    const auto [model, language] = GetParam();
    ASSERT_NO_FATAL_FAILURE(Open(model, language));
    std::set<std::tuple<std::string, std::uint32_t, int>> walked;
    for (const std::string& page : run->shell->Tree()->Pages()) {
        SCOPED_TRACE(page);
        run->shell->ShowSheet(page);
        cuiSheet* sheet = run->shell->Sheet();
        ASSERT_NE(sheet, nullptr);
        const cuiGrid& grid = sheet->Grid();
        std::vector<std::string> clipped;
        for (int row = grid.FixedRows(); row < grid.RowCount(); ++row)
            for (int col = 0; col < grid.ColCount(); ++col) {
                const cmcCellObj& cell = sheet->CellAt({col, row});
                if (!sheet->IsSelectable({col, row}) || cell.category == CategoryNone ||
                    !walked.insert({sheet->Name(), cell.cell, col}).second)
                    continue;
                for (const std::string& text : ClippedSteps(*sheet, {col, row}))
                    clipped.push_back(text);
            }
        EXPECT_EQ(clipped, std::vector<std::string>{});
    }
}

// The first bank page of a new document is sized before it holds a channel; the channel typed in
// shows every value whole all the same. The variants whose channels take a typed frequency.
class NewBankWidths : public ColumnWidths {};

TEST_P(NewBankWidths, AChannelTypedIntoANewBankShowsEveryValueWhole)
{
    const auto [model, language] = GetParam();
    ASSERT_NO_FATAL_FAILURE(Open(model, language, false));
    // A channel typed into the new row is brought into use by the record operations.
    ControllerRecordService records(run->main->Document().defaults);
    run->shell->ConnectServices({.records = &records.Operations()});
    const char* const suffix[] = {"Lmr", "Pmr", "PmrV", "RIva446"};
    run->shell->ShowSheet("[St_ChBank]GI_Sheet_Mch_" + std::string(suffix[model]) + ",Bank 0");
    cuiSheet* sheet = run->shell->Sheet();
    ASSERT_NE(sheet, nullptr);
    cuiGrid& grid = sheet->Grid();
    const int row = grid.FixedRows();
    int frequency = -1;
    for (int col = 0; col < grid.ColCount(); ++col)
        if (NameOfCell(sheet->CellAt({col, row}).cell).starts_with("CL_Mch_FreqR"))
            frequency = col;
    ASSERT_GE(frequency, 0);
    sheet->FocusCell({frequency, row});
    grid.setFocus(Qt::OtherFocusReason);
    const QString typed = model == 0 ? "247.5" : "446.00625"; // the first variant's band is another
    QTest::keyClick(&grid, typed[0].toLatin1());
    ASSERT_NE(sheet->InPlaceEditor(), nullptr);
    QTest::keyClicks(sheet->InPlaceEditor(), typed.mid(1));
    QTest::keyClick(sheet->InPlaceEditor(), Qt::Key_Return);
    ASSERT_EQ(sheet->InPlaceEditor(), nullptr);
    ASSERT_EQ(run->shell->Sheet(), sheet);
    ASSERT_NE(ShownText(*sheet, {frequency, row}), "") << "the row holds a channel";
    std::vector<std::string> clipped;
    for (int col = 0; col < grid.ColCount(); ++col)
        if (const auto text = ClippedText(*sheet, {col, row}))
            clipped.push_back(NameOfCell(sheet->CellAt({col, row}).cell) + ": " + *text);
    EXPECT_EQ(clipped, std::vector<std::string>{});
}

TEST_P(ColumnWidths, EveryValueOfEveryPageFitsItsColumn)
{
    const auto [model, language] = GetParam();
    ASSERT_NO_FATAL_FAILURE(Open(model, language));
    EXPECT_GT(ShowEveryPageWhole(), 30);
}

// A saved width narrower than a column's values (saved while the page spoke the other language,
// dragged narrower, or from a damaged settings file) still shows every value whole.
class SavedWidths : public ColumnWidths {};

TEST_P(SavedWidths, ANarrowSavedWidthStillShowsEveryValue)
{
    const auto [model, language] = GetParam();
    ASSERT_NO_FATAL_FAILURE(Open(model, language));
    ColumnWidthStore::Widths narrow;
    for (int col = 0; col < SavedColumns; ++col)
        narrow.emplace_back(col, MinColumnWidth);
    const std::vector<std::string> registries = WidthRegistryNames(Globals::Lang());
    ASSERT_FALSE(registries.empty());
    for (const std::string& registry : registries)
        Sheets::Widths()->Write(registry, narrow);
    ShowEveryPageWhole();
}

// Every page that prints has a title to head its printout, in either language.
class PageTitles : public ColumnWidths {};

TEST_P(PageTitles, EveryPrintablePageHasATitle)
{
    const auto [model, language] = GetParam();
    ASSERT_NO_FATAL_FAILURE(Open(model, language));
    std::vector<std::string> untitled;
    for (const std::string& page : run->shell->Tree()->Pages()) {
        run->shell->ShowSheet(page);
        cuiSheet* sheet = run->shell->Sheet();
        ASSERT_NE(sheet, nullptr) << page;
        if (sheet->Printable() && sheet->Title().empty())
            untitled.push_back(page);
    }
    EXPECT_EQ(untitled, std::vector<std::string>{});
}

std::string ModelAndLanguage(const ::testing::TestParamInfo<std::tuple<int, int>>& info)
{
    return "Model" + std::to_string(std::get<0>(info.param)) + Languages[std::get<1>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryModel, ColumnWidths,
                         ::testing::Combine(::testing::Values(0, 1, 2, 3), ::testing::Values(0, German)),
                         ModelAndLanguage);
INSTANTIATE_TEST_SUITE_P(EveryModel, PageTitles,
                         ::testing::Combine(::testing::Values(0, 1, 2, 3), ::testing::Values(0, German)),
                         ModelAndLanguage);
INSTANTIATE_TEST_SUITE_P(EveryModel, SavedWidths,
                         ::testing::Combine(::testing::Values(0, 1, 2, 3), ::testing::Values(0, German)),
                         ModelAndLanguage);
INSTANTIATE_TEST_SUITE_P(TypedFrequencies, NewBankWidths,
                         ::testing::Combine(::testing::Values(0, 1, 2), ::testing::Values(0, German)),
                         ModelAndLanguage);

} // namespace

namespace {

class TreeWidth : public WidgetTest, public ::testing::WithParamInterface<int> {
protected:
    ManualTime time;
    MessageCapture messages;
    TempFolder home;
    std::unique_ptr<ProgramRun> run = std::make_unique<ProgramRun>(home.Path());
};

// At the default width every label of the tree, expanded whole, shows to its end.
TEST_P(TreeWidth, TheDefaultWidthShowsEveryLabelWhole)
{
    run->settings.language = GetParam();
    run->shell->ChangeLanguage();
    ASSERT_EQ(run->main->Language(), GetParam());
    run->window->resize(1000, 700);
    QApplication::processEvents();
    iuiTree& tree = *run->shell->Tree();
    tree.expandAll();
    QApplication::processEvents();
    const QFontMetrics metrics(tree.font());
    int labels = 0;
    for (QTreeWidgetItem* node : tree.Nodes()) {
        const QRect row = tree.visualItemRect(node);
        const int end = row.left() + tree.iconSize().width() + metrics.horizontalAdvance(node->text(0));
        EXPECT_LE(end, tree.viewport()->width()) << node->text(0).toStdString();
        ++labels;
    }
    EXPECT_GT(labels, 30);
}

INSTANTIATE_TEST_SUITE_P(Languages, TreeWidth, ::testing::Values(0, German),
                         [](const auto& info) { return std::string(Languages[info.param]); });

} // namespace
