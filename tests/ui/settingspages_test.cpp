// Settings pages edited the way a technician edits them: the page chosen in the tree with the
// mouse, cells typed into with real keys, and the image bytes checked after each edit.
#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "core/indMain.h"
#include "model/cmcEeprom.h"
#include "core/ui/cuiMain.h"
#include "sheets/ui/cuiCellEditor.h"
#include "sheets/ui/cuiSheet.h"
#include "sheets/ui/iuiTree.h"
#include "support/ui/ProgramWindow.h"
#include "support/ui/WidgetTest.h"

namespace {

constexpr int LmrModel = 0;
constexpr int PmrModel = 1;
struct Page {
    const char* descriptor;
    const char* title;
};
constexpr Page FiveToneTx{"[St_Common]GI_Sheet_5ToneTx", "5-tone transmit"};
constexpr Page FiveToneRx{"[St_Common]GI_Sheet_5ToneRx", "5-tone receive"};
constexpr Page Dtmf{"[St_Common]GI_Sheet_Dtmf", "DTMF"};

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
    std::vector<std::uint8_t> Image()
    {
        const cmcEeprom& image = program.main->Document().current;
        return {image.Data(), image.Data() + image.Size()};
    }
    // Enter on the cell, the shown text replaced by `typed`, Enter again.
    void Retype(GridCell at, const char* typed)
    {
        Focus(at);
        QTest::keyClick(&Sheet()->Grid(), Qt::Key_Return);
        cuiCellEditor* editor = Sheet()->InPlaceEditor();
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, typed);
        QTest::keyClick(editor, Qt::Key_Return);
    }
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

// Text without one character of the code is a slip, not an empty code: the code stays; only
// an emptied entry clears it.
struct CodeCase {
    const char* name;
    int model;
    Page page;
    GridCell code;
    const char* shown;
};

class CodeEntry : public SettingsPages, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(CodeEntry, AnEntryWithoutAnyCodeCharacterLeavesTheCode)
{
    const CodeCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Open(c.model, c.page));
    ASSERT_NO_FATAL_FAILURE(Retype(c.code, c.shown));
    ASSERT_EQ(Text(c.code), c.shown);
    const std::vector<std::uint8_t> coded = Image();

    ASSERT_NO_FATAL_FAILURE(Retype(c.code, "xyz"));
    EXPECT_EQ(Text(c.code), c.shown);
    EXPECT_TRUE(Image() == coded);

    Focus(c.code);
    QTest::keyClick(&Sheet()->Grid(), Qt::Key_Return);
    ASSERT_NE(Sheet()->InPlaceEditor(), nullptr);
    QTest::keyClick(Sheet()->InPlaceEditor(), Qt::Key_Delete);
    QTest::keyClick(Sheet()->InPlaceEditor(), Qt::Key_Return);
    EXPECT_EQ(Text(c.code), "");
}

INSTANTIATE_TEST_SUITE_P(Codes, CodeEntry,
                         ::testing::Values(CodeCase{"DtmfAutodial", LmrModel, Dtmf, {2, 1}, "12*#AB"},
                                           CodeCase{"FiveToneReceive", PmrModel, FiveToneRx, {1, 1}, "12+4"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
