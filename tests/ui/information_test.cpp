// The information window: a read-only sheet in a dialog sized to the whole sheet, the window
// behind it disabled while it is open, closed by Enter or Escape.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "sheets/PopupOpen.h"
#include "sheets/ui/cuiInformation.h"
#include "support/ui/SheetBench.h"
#include "support/ui/WidgetTest.h"

namespace {

// Defines a small sheet with one fixed column and two rows, a sheet made of one row of very long
// headings, and the OK button text.
const char* const Overlay[] = {
    "#GI_Sheet_Info_Style", "(FixedCols=1)(NoPrint)", "#GI_Sheet_Info_BasicCell", "",
    "#GI_Sheet_Info_Cells", "{H}Model|{W}value", "{H}Revision|{W}value",
    "#GI_Sheet_Wide_Style", "", "#GI_Sheet_Wide_BasicCell", "", "#GI_Sheet_Wide_Cells",
    "{W}A rather long column heading, on purpose|{W}A rather long column heading, on purpose|{W}A rather long column heading, on purpose|{W}A rather long column heading, on purpose|{W}A rather long column heading, on purpose|{W}A rather long column heading, on purpose|{W}A rather long column heading, on purpose|{W}A rather long column heading, on purpose|{W}A rather long column heading, on purpose|{W}A rather long column heading, on purpose|{W}A rather long column heading, on purpose|{W}A rather long column heading, on purpose|{W}A rather long column heading, on purpose|{W}A rather long column heading, on purpose",
    "#GI_AppInd_Button_OkCancel", "OK", "#End_Of_Ovl",
};

class InformationTest : public WidgetTest {
protected:
    cuiInformation* Open(const char* sheet)
    {
        // The owner is shown before the dialog opens, so it can be disabled and re-enabled while
        // it is visible.
        owner.resize(300, 200);
        owner.show();
        return cuiInformation::Open(&owner, "Information", bench.store, sheet, nullptr);
    }

    SheetBench bench{Overlay};
    ScopedLanguage language{Overlay};
    QWidget owner;
};

TEST_F(InformationTest, OwnerIsDisabledUntilEnterOrEscapeCloses)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        // Each key gets a fresh dialog. While it is open, the owner is disabled and the popup flag
        // is raised.
        QPointer<cuiInformation> dialog = Open("GI_Sheet_Info");
        EXPECT_FALSE(owner.isEnabled());
        EXPECT_TRUE(PopupOpen::IsRaised());
        // Either the OK button has the focus, or no widget has it at all.
        EXPECT_TRUE(dialog->OkButton()->hasFocus() || QApplication::focusWidget() == nullptr);
        QTest::keyClick(dialog->OkButton(), key);
        // The dialog deletes itself later, so posted deferred deletes are flushed before the
        // QPointer is checked.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dialog.isNull()) << "the dialog deletes itself";
        EXPECT_TRUE(owner.isEnabled());
        EXPECT_FALSE(PopupOpen::IsRaised());
    }
}

TEST_F(InformationTest, DialogShowsTheWholeSheetEvenWiderThanTheScreen)
{
    QPointer<cuiInformation> dialog = Open("GI_Sheet_Wide");
    cuiGrid& grid = dialog->Sheet().Grid();
    int width = 0;
    // The column widths add up to more than 2000 pixels. The viewport must be exactly that wide
    // and as tall as the single row, so the whole sheet is shown without scrolling.
    for (int col = 0; col < grid.ColCount(); ++col)
        width += grid.ColWidth(col);
    EXPECT_GT(width, 2000);
    EXPECT_EQ(grid.viewport()->width(), width);
    EXPECT_EQ(grid.viewport()->height(), grid.RowHeight(0));
    dialog->close();
}

} // namespace
