// The pages of the program worked as a technician works them, with the keyboard as it sends its
// events (Shift pressed and released around the characters it shifts) and the mouse: typing in
// place, the popup menu on the row clicked, clicks in the fixed columns. On the built English
// overlay and initial files.
#include <gtest/gtest.h>

// Before Qt, whose "slots" keyword the record tables use as a name.
#include "model/CellRequest.h"

#include <QMenu>
#include <QTest>
#include <memory>
#include <string>

#include "cells/CellIds.h"
#include "core/ControllerRecordService.h"
#include "core/indMain.h"
#include "core/ui/cuiMain.h"
#include "core/ui/frmMain.h"
#include "model/BankQueries.h"
#include "model/HandleCell.h"
#include "model/RecordKinds.h"
#include "model/datCh.h"
#include "sheets/ui/cuiCellEditor.h"
#include "sheets/ui/cuiSheet.h"
#include "sheets/ui/iuiTree.h"
#include "support/ManualTime.h"
#include "support/MessageCapture.h"
#include "support/TempFolder.h"
#include "support/ui/ProgramRun.h"
#include "support/ui/WidgetTest.h"

namespace {

constexpr const char* Bank0 = "[St_ChBank]GI_Sheet_Mch_Lmr,Bank 0";
constexpr const char* Dtmf = "[St_Common]GI_Sheet_Dtmf";
constexpr int ChangeDelayMs = 150;
constexpr std::uint32_t FirstChannelHz = 246'000'000;
// In a typed sequence: Shift pressed and released alone.
constexpr QChar LoneShift = u'^';

class PageEditing : public WidgetTest {
protected:
    PageEditing()
    {
        records = std::make_unique<ControllerRecordService>(run.main->Document().defaults);
        run.shell->ConnectServices({.records = &records->Operations()});
        run.window->resize(1000, 700);
        run.window->activateWindow();
        run.BankModeWithFirstChannel(FirstChannelHz);
    }
    std::uint8_t* Image() { return run.main->Document().current.Data(); }

    void OpenPage(const std::string& descriptor)
    {
        QTreeWidgetItem* node = run.shell->Tree()->FindPage(descriptor);
        ASSERT_NE(node, nullptr) << descriptor;
        run.shell->Tree()->scrollToItem(node);
        QTest::mouseClick(run.shell->Tree()->viewport(), Qt::LeftButton, {},
                          run.shell->Tree()->visualItemRect(node).center());
        QTest::qWait(ChangeDelayMs + 100);
        ASSERT_NE(Page(), nullptr);
    }
    cuiSheet* Page() { return run.shell->Sheet(); }
    cuiGrid& Grid() { return Page()->Grid(); }

    // The keyboard's focus, where a key goes.
    static QWidget* Target()
    {
        QWidget* focused = QApplication::focusWidget();
        EXPECT_NE(focused, nullptr);
        return focused;
    }
    static bool Shifted(QChar c) { return c.isUpper() || QStringLiteral("*#!\"$%&()_+:<>?{}|~@").contains(c); }
    // Each character as the keyboard sends it: a shifted one inside Shift's press and release.
    static void Keyboard(const QString& keys)
    {
        for (const QChar c : keys) {
            if (c == LoneShift) {
                QTest::keyPress(Target(), Qt::Key_Shift, Qt::ShiftModifier);
                QTest::keyRelease(Target(), Qt::Key_Shift);
                continue;
            }
            if (!Shifted(c)) {
                QTest::keyClick(Target(), c.toLatin1());
                continue;
            }
            QTest::keyPress(Target(), Qt::Key_Shift, Qt::ShiftModifier);
            QTest::keyClick(Target(), c.toLatin1(), Qt::ShiftModifier);
            QTest::keyRelease(Target(), Qt::Key_Shift);
        }
    }
    // The text the cell shows for what the image holds.
    std::string Shown(GridCell at)
    {
        CellCanvas canvas;
        cmcCellCapsule capsule;
        capsule.cell = &Page()->CellAt(at);
        capsule.canvas = &canvas;
        HandleCell(nullptr, capsule, 0);
        return capsule.text;
    }
    GridCell Find(std::uint32_t category, std::uint32_t cell, int argument)
    {
        EXPECT_TRUE(Page()->FocusMatching(category, cell, argument)) << cell;
        return Grid().Current();
    }

    ManualTime time;
    MessageCapture messages;
    TempFolder home;
    ProgramRun run{home.Path()};
    std::unique_ptr<ControllerRecordService> records;
};

struct TypedCase {
    const char* name;
    const char* page;
    std::uint32_t category;
    std::uint32_t cell;
    int argument;
    const char* keys; // '^' is Shift alone
    const char* shown;
};

void PrintTo(const TypedCase& c, std::ostream* out) { *out << c.name; }

const TypedCase TypedCases[] = {
    {"FrequencyAfterALoneShift", Bank0, CT_Mch, CL_Mch_FreqR, 0, "2^46.5", "246.500000"},
    {"ToneWithUpperCasePolarity", Bank0, CT_Mch, CL_Mch_CTone_R, 0, "023N", "023N"},
    {"ToneAsTheHelpWritesIt", Bank0, CT_Mch, CL_Mch_CTone_R, 0, "D023N", "023N"},
    {"ToneInvertedAfterLoneShifts", Bank0, CT_Mch, CL_Mch_CTone_T, 0, "^0^23I", "023i"},
    {"DtmfCodeWithStarAndHash", Dtmf, CT_DTMF, CL_Dtmf_Code, 0, "12*3#A", "12*3#A"},
    {"DtmfCodeStartingShifted", Dtmf, CT_DTMF, CL_Dtmf_Code, 1, "*9^8", "*98"},
};

class TypedInPlace : public PageEditing, public ::testing::WithParamInterface<TypedCase> {};

// A modifier alone never commits and every printable character reaches the open editor: the
// whole typed text is what the cell stores, and the page keeps the keyboard.
TEST_P(TypedInPlace, EveryCharacterReachesTheEditorAndTheFocusStaysOnThePage)
{
    const TypedCase& c = GetParam();
    OpenPage(c.page);
    cuiSheet* page = Page();
    const GridCell at = Find(c.category, c.cell, c.argument);
    Grid().setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), &Grid());

    Keyboard(QString::fromLatin1(c.keys));
    ASSERT_NE(page->InPlaceEditor(), nullptr) << "the editor is still open";
    EXPECT_EQ(QApplication::focusWidget(), page->InPlaceEditor());
    QTest::keyClick(Target(), Qt::Key_Return);

    EXPECT_EQ(Page(), page) << "the tree did not change the page";
    EXPECT_EQ(page->InPlaceEditor(), nullptr);
    EXPECT_EQ(Shown(at), c.shown);
    EXPECT_EQ(QApplication::focusWidget(), &Grid()) << "the page keeps the keyboard";
}

INSTANTIATE_TEST_SUITE_P(Keys, TypedInPlace, ::testing::ValuesIn(TypedCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct MenuKeyCase {
    const char* name;
    void (*press)(QWidget* target);
};

void PrintTo(const MenuKeyCase& c, std::ostream* out) { *out << c.name; }

const MenuKeyCase MenuKeys[] = {
    {"AltEOpensTheEditMenu",
     [](QWidget* target) {
         QTest::keyPress(target, Qt::Key_Alt, Qt::AltModifier);
         QTest::keyClick(target, Qt::Key_E, Qt::AltModifier);
         QTest::keyRelease(target, Qt::Key_Alt);
     }},
    {"ShiftF10",
     [](QWidget* target) {
         QTest::keyPress(target, Qt::Key_Shift, Qt::ShiftModifier);
         QTest::keyClick(target, Qt::Key_F10, Qt::ShiftModifier);
         QTest::keyRelease(target, Qt::Key_Shift);
     }},
    {"MenuKey", [](QWidget* target) { QTest::keyClick(target, Qt::Key_Menu); }},
};

class MenuByKeyboard : public PageEditing, public ::testing::WithParamInterface<MenuKeyCase> {};

// The keyboard reaches the same commands of the focused cell as the mouse's right button.
TEST_P(MenuByKeyboard, OpensTheFocusedCellsFullList)
{
    OpenPage(Bank0);
    Find(CT_Mch, CL_Mch_Text, 0);
    Grid().setFocus(Qt::OtherFocusReason);
    GetParam().press(Target());
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QStringList items;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            items << action->text().section(u'\t', 0, 0).remove(u'&');
    EXPECT_TRUE(items.contains("Insert")) << items.join(", ").toStdString();
    EXPECT_TRUE(items.contains("Copy"));
    EXPECT_FALSE(items.contains("No command for this cell"));
    menu->close();
}

INSTANTIATE_TEST_SUITE_P(Keys, MenuByKeyboard, ::testing::ValuesIn(MenuKeys),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
