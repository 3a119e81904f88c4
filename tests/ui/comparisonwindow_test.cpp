// File > Compare with file... as a technician uses it: the document saved to a clone file, a few
// settings retyped on their pages with real keys, the file picked from the menu, and the window
// used with the mouse: a double click leads to the cell, Copy and Save as text give the lines.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <fstream>
#include <sstream>
#include <string>

#include "cells/CellIds.h"
#include "core/FileCommands.h"
#include "core/indMain.h"
#include "core/ui/ComparisonWindow.h"
#include "core/ui/cuiMain.h"
#include "model/MemoryMap.h"
#include "sheets/ui/cuiCellEditor.h"
#include "sheets/ui/cuiSheet.h"
#include "sheets/ui/iuiTree.h"
#include "support/TempFolder.h"
#include "support/ui/ProgramWindow.h"
#include "support/ui/WidgetTest.h"

namespace {

// Passed to program.Start to choose the model the program runs; the two pages and three cells
// below must exist for it.
constexpr int LmrModel = 0;
// Tree descriptors of the two pages the edits land on, found by the tree's FindPage and matched
// against the sheet's Descriptor() once a page has opened.
constexpr char CommonPage[] = "[St_Common]GI_Sheet_Common";
constexpr char ScanPage[] = "[St_Common]GI_Sheet_ScanCommon";
constexpr std::uint32_t TimeOutTime = CL_Comm_Tot_Timer;
constexpr std::uint32_t AutoResetTimerA = CL_Comm_AtResetTimer_A;
constexpr std::uint32_t ScanSpeedFast = CL_ScanComm_ScanTimer_Fast;
// Expected text of Lines(), Copy and Save as text: one newline-ended line per difference, page /
// group / setting, then this document's value, an arrow and the saved file's value. Time-out was
// retyped to 90 after saving, so its line reads 90.000 s → 60.000 s; the lines are not in the
// order of retyping, where time-out came first.
const std::string Lines = "Common settings / Timers / Auto reset timer A: 30.000 s \u2192 OFF\n"
                          "Common settings / Timers / Time-out time: 90.000 s \u2192 60.000 s\n"
                          "Scan / Timers / Scan speed, fast: 0.200 s \u2192 0.000 s\n";

// Drives a whole ProgramWindow by mouse and keys; each test begins with EditAfterSaving, which
// leaves the comparison window open and ScanPage showing.
class ComparisonWindowTest : public WidgetTest {
protected:
    // Clicks the page's node in the program tree; scrollToItem comes first so visualItemRect gives
    // a point inside the viewport, and the wait covers the sheet appearing after the click. A
    // failed ASSERT here returns from this helper only.
    void Open(const char* descriptor)
    {
        iuiTree& tree = *program.shell->Tree();
        QTreeWidgetItem* node = tree.FindPage(descriptor);
        ASSERT_NE(node, nullptr);
        tree.scrollToItem(node);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(node).center());
        ASSERT_TRUE(program.WaitUntil([&] { return Sheet() && Sheet()->Descriptor() == descriptor; }));
    }
    cuiSheet* Sheet() { return program.shell->Sheet(); }
    // Enter on the setting's cell, `typed`, Enter again.
    void Retype(std::uint32_t cell, const char* typed)
    {
        // FocusMatching must find the cell on the page shown; the grid then takes focus and Enter
        // opens the in-place editor, which the following ASSERT requires.
        ASSERT_TRUE(Sheet()->FocusMatching(CT_Null, cell, 0));
        Sheet()->Grid().setFocus();
        QTest::keyClick(&Sheet()->Grid(), Qt::Key_Return);
        cuiCellEditor* editor = Sheet()->InPlaceEditor();
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, typed);
        QTest::keyClick(editor, Qt::Key_Return);
    }
    // Returns the first visible ComparisonWindow among the top-level widgets, or null until
    // Compare with file has opened one; Click relies on it being non-null.
    ComparisonWindow* Window()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = dynamic_cast<ComparisonWindow*>(widget); window && window->isVisible())
                return window;
        return nullptr;
    }
    void Click(const QString& button)
    {
        // Matches the button by its exact text; a missing one is a non-fatal failure, so the test
        // goes on to its next checks.
        for (QPushButton* candidate : Window()->findChildren<QPushButton*>())
            if (candidate->text() == button) {
                QTest::mouseClick(candidate, Qt::LeftButton);
                return;
            }
        ADD_FAILURE() << "no button " << button.toStdString();
    }

    // The program's own document saved as the file to compare with, then three settings
    // retyped on two pages.
    void EditAfterSaving()
    {
        program.Start(LmrModel);
        // Saving before any edit makes the file hold the settings as they start, so the three
        // retypes are the only differences.
        ASSERT_TRUE(SaveCloneFile(program.main->Session().Document(), saved).Ok());
        Open(CommonPage);
        Retype(TimeOutTime, "90");
        ASSERT_EQ(program.main->Document().current.Data()[MemMap::TimeOutTimer], 90);
        Retype(AutoResetTimerA, "30");
        Open(ScanPage);
        Retype(ScanSpeedFast, "0.2");
        // Queued before the menu command so the file dialog it opens answers with the saved file.
        program.dialogs.answers.push_back(saved);
        ASSERT_TRUE(program.Choose("File", "Compare with file..."));
        ASSERT_TRUE(program.WaitUntil([&] { return Window() != nullptr; }));
    }

    ProgramWindow program;
    TempFolder files;
    // Declared after files, so files is constructed first and the path can be formed from it.
    const std::string saved = files / "radio.icf";
};

// Checks the list grouped by page: two top nodes, each child a group / setting row with this
// document's value in column 1 and the file's in column 2, and a title made from the file name.
TEST_F(ComparisonWindowTest, ListsTheEditsByPageAgainstThePickedFile)
{
    EditAfterSaving();
    ComparisonWindow& window = *Window();
    EXPECT_EQ(window.Lines(), Lines);
    EXPECT_EQ(window.windowTitle(), "Compare: radio.icf");
    QTreeWidget& list = window.List();
    ASSERT_EQ(list.topLevelItemCount(), 2) << "one node per page";
    EXPECT_EQ(list.topLevelItem(0)->text(0), "Common settings");
    EXPECT_EQ(list.topLevelItem(0)->childCount(), 2);
    EXPECT_EQ(list.topLevelItem(1)->text(0), "Scan");
    const QTreeWidgetItem* row = list.topLevelItem(1)->child(0);
    EXPECT_EQ(row->text(0), "Timers / Scan speed, fast");
    EXPECT_EQ(row->text(1), "0.200 s");
    EXPECT_EQ(row->text(2), "0.000 s");
    EXPECT_EQ(list.headerItem()->text(1), "This document");
    EXPECT_EQ(list.headerItem()->text(2), "The file");
    EXPECT_EQ(program.dialogs.asked.back().request.kind, FileDialogs::CloneFiles);
}

TEST_F(ComparisonWindowTest, ADoubleClickShowsTheCellOnItsPage)
{
    EditAfterSaving();
    ASSERT_EQ(Sheet()->Descriptor(), ScanPage);
    QTreeWidget& list = Window()->List();
    // Common settings' second child is the time-out row, matching the second line of Lines; the
    // sheet starts on ScanPage, so landing on CommonPage shows the double click moved it.
    QTreeWidgetItem* timeOut = list.topLevelItem(0)->child(1);
    list.scrollToItem(timeOut);
    // A double click begins with the press of a single one.
    const QPoint at = list.visualItemRect(timeOut).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(Sheet()->Descriptor(), CommonPage);
    const cuiGrid& grid = Sheet()->Grid();
    EXPECT_EQ(Sheet()->CellAt({grid.Col(), grid.Row()}).cell, TimeOutTime);
    EXPECT_EQ(program.shell->Tree()->SelectedCell()->argumentText, CommonPage) << "the tree follows";
}

TEST_F(ComparisonWindowTest, CopyAndSaveAsTextGiveTheLines)
{
    EditAfterSaving();
    // Cleared first so text left on the clipboard by anything earlier cannot pass the check.
    QApplication::clipboard()->clear();
    Click("Copy");
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), Lines);

    const std::string text = files / "differences.txt";
    program.dialogs.answers.push_back(text);
    Click("Save as text...");
    EXPECT_EQ(program.dialogs.asked.back().request.kind, "GI_Compare_SaveDialog");
    // Read in binary so the written newlines are compared as bytes.
    std::ifstream in(text, std::ios::binary);
    std::stringstream written;
    written << in.rdbuf();
    EXPECT_EQ(written.str(), Lines);

    // The folder is never created, so the save fails and a message naming the path is expected.
    const std::string folder = files / "no/such/folder.txt";
    program.dialogs.answers.push_back(folder);
    Click("Save as text...");
    ASSERT_FALSE(program.messages.shown.empty());
    EXPECT_EQ(program.messages.shown.back().text, "The list could not be saved to " + folder + ".");
}

} // namespace
