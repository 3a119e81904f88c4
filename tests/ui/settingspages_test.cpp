// Settings pages edited the way a technician edits them: the page chosen in the tree with the
// mouse, cells typed into with real keys, and the image bytes checked after each edit.
#include <gtest/gtest.h>

#include <QTest>
#include <string>

#include "core/indMain.h"
#include "core/ui/cuiMain.h"
#include "sheets/ui/cuiCellEditor.h"
#include "sheets/ui/cuiSheet.h"
#include "sheets/ui/iuiTree.h"
#include "support/ui/ProgramWindow.h"
#include "support/ui/WidgetTest.h"

namespace {

constexpr int PmrModel = 1;
struct Page {
    const char* descriptor;
    const char* title;
};
constexpr Page FiveToneTx{"[St_Common]GI_Sheet_5ToneTx", "5-tone transmit"};

class SettingsPages : public WidgetTest {
protected:
    void Open(int model, const Page& page)
    {
        program.Start(model);
        iuiTree& tree = *program.shell->Tree();
        QTreeWidgetItem* node = tree.FindPage(page.descriptor);
        ASSERT_NE(node, nullptr);
        tree.scrollToItem(node);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(node).center());
        ASSERT_TRUE(program.WaitUntil([&] { return Sheet() && Sheet()->Title() == page.title; }));
    }
    cuiSheet* Sheet() { return program.shell->Sheet(); }
    std::uint8_t Byte(int offset) { return program.main->Document().current.Data()[offset]; }
    void Focus(GridCell at)
    {
        Sheet()->FocusCell(at);
        Sheet()->Grid().setFocus();
    }
    std::string Text(GridCell at)
    {
        CellCanvas canvas;
        cmcCellCapsule capsule;
        capsule.cell = &Sheet()->CellAt(at);
        capsule.canvas = &canvas;
        Sheet()->HandlePaint(capsule);
        return capsule.text;
    }

    ProgramWindow program;
};

// The positions of the first transmit code open for input: a digit set of 1 ... 7 in bits 7-1
// of the record's byte 8.
TEST_F(SettingsPages, ADigitSetEntryNamingNoDigitOfTheSetLeavesTheSetAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(Open(PmrModel, FiveToneTx));
    constexpr GridCell InputDigits{3, 1};
    constexpr int Positions = 0xBDAA + 8;
    Focus(InputDigits);
    QTest::keyClick(&Sheet()->Grid(), Qt::Key_Space);
    ASSERT_EQ(Text(InputDigits), "1234567");
    const std::uint8_t all = Byte(Positions);

    // 8 is a hexadecimal digit outside the set: it opens the editor, whose entry names nothing.
    QTest::keyClick(&Sheet()->Grid(), Qt::Key_8);
    cuiCellEditor* editor = Sheet()->InPlaceEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->toPlainText(), "8");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(Text(InputDigits), "1234567");
    EXPECT_EQ(Byte(Positions), all);

    // An entry that names digits sets exactly those.
    QTest::keyClick(&Sheet()->Grid(), Qt::Key_9);
    editor = Sheet()->InPlaceEditor();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "135");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(Text(InputDigits), "1_3_5__");
    EXPECT_EQ(Byte(Positions) & 0xFE, 0xA8);
    EXPECT_EQ(Byte(Positions) & 0x01, all & 0x01) << "the update flag beside the positions";
}

} // namespace
