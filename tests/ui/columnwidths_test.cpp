// Every value a page shows fits its column: every page of every model variant opened through the
// controller in English and in German, offscreen, each bound cell's text measured in its font
// against its column by the painter's own rule. The navigation tree's default width fits its
// longest label in both languages.
#include <gtest/gtest.h>

// Before Qt, whose "slots" keyword the record tables use as a name.
#include "model/CellRequest.h"

#include <QTreeWidget>
#include <memory>
#include <string>
#include <tuple>

#include "cells/CellIds.h"
#include "cells/CellNames.h"
#include "cells/ui/CellQtLook.h"
#include "core/ui/MainPanes.h"
#include "core/ui/cuiMain.h"
#include "model/ImageBytes.h"
#include "model/MemoryMap.h"
#include "platform/ui/Cp1252.h"
#include "sheets/TextPlacement.h"
#include "sheets/ui/cuiSheet.h"
#include "sheets/ui/iuiTree.h"
#include "support/ManualTime.h"
#include "support/MessageCapture.h"
#include "support/TempFolder.h"
#include "support/ui/ProgramRun.h"
#include "support/ui/WidgetTest.h"

namespace {

constexpr std::uint8_t DigitalOption = 0x10;
constexpr int German = 1;
const char* const Languages[] = {"English", "German"};

class ColumnWidths : public WidgetTest, public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    // The variant's new document with its digital pages, in the language.
    void Open(int model, int language)
    {
        run->settings.language = language;
        run->shell->ChangeLanguage();
        ASSERT_EQ(run->main->Language(), language);
        run->shell->ChangeModel(model);
        run->main->Document().current.Data()[MemMap::OptionFlags] |= DigitalOption;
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

    ManualTime time;
    MessageCapture messages;
    TempFolder home;
    std::unique_ptr<ProgramRun> run = std::make_unique<ProgramRun>(home.Path());
};

TEST_P(ColumnWidths, EveryValueOfEveryPageFitsItsColumn)
{
    const auto [model, language] = GetParam();
    ASSERT_NO_FATAL_FAILURE(Open(model, language));
    int pages = 0;
    for (const std::string& page : run->shell->Tree()->Pages()) {
        SCOPED_TRACE(page);
        run->shell->ShowSheet(page);
        cuiSheet* sheet = run->shell->Sheet();
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(Clipped(*sheet), std::vector<std::string>{});
        ++pages;
    }
    EXPECT_GT(pages, 30);
}

INSTANTIATE_TEST_SUITE_P(EveryModel, ColumnWidths,
                         ::testing::Combine(::testing::Values(0, 1, 2, 3), ::testing::Values(0, German)),
                         [](const auto& info) {
                             return "Model" + std::to_string(std::get<0>(info.param)) +
                                    Languages[std::get<1>(info.param)];
                         });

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
