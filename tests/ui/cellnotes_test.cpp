// What the pages of the program tell about a cell: the reason of a mark as the cell's tooltip
// and in the status line when the cell takes the focus, and what a typed value outside the
// cell's range became. On the built English overlay and initial files, with real key and mouse
// events.
#include <gtest/gtest.h>

// Before Qt, whose "slots" keyword the record tables use as a name.
#include "model/CellRequest.h"

#include <QHelpEvent>
#include <QLabel>
#include <QTest>
#include <QToolTip>
#include <string>
#include <vector>

#include "cells/CellIds.h"
#include "core/indMain.h"
#include "core/ui/cuiMain.h"
#include "core/ui/frmMain.h"
#include "model/BankQueries.h"
#include "model/MemoryMap.h"
#include "model/RecordKinds.h"
#include "model/datCh.h"
#include "sheets/ui/cuiSheet.h"
#include "support/ManualTime.h"
#include "support/MessageCapture.h"
#include "support/TempFolder.h"
#include "support/ui/ProgramRun.h"
#include "support/ui/WidgetTest.h"

namespace {

// Page descriptors that OpenPage hands to the shell's ShowSheet; each test opens exactly one of
// them.
constexpr const char* Bank0 = "[St_ChBank]GI_Sheet_Mch_Lmr,Bank 0";
constexpr const char* AddressRanges = "GI_Sheet_Msk_AdrRange";
// Model index passed to ChangeModel before the address-range page opens, so that page is built for
// that model.
constexpr int VeltPmr = 2;
// Frequency BankWithOneChannel gives the first channel; the refused entry must leave it unchanged,
// which is the 246.000 MHz its message names.
constexpr std::uint32_t FirstChannelHz = 246'000'000;
// Text expected both as the killer cell's tooltip and as the status line once that cell has the
// focus; the two must match exactly.
const QString KillerReason = QStringLiteral("This must be one of the individual addresses (none: the number of "
                                            "individual addresses is 0).");

class CellNotes : public WidgetTest {
protected:
    // Sizing and activating the window lets clicks land on visible cells and lets focusWidget
    // return the grid or its editor for the typed keys.
    CellNotes()
    {
        run.window->resize(1000, 700);
        run.window->activateWindow();
    }
    std::uint8_t* Image() { return run.main->Document().current.Data(); }

    void OpenPage(const std::string& descriptor)
    {
        run.shell->ShowSheet(descriptor);
        QApplication::processEvents();
        // ASSERT_NE in a void helper returns only from OpenPage, so a missing page is reported but
        // the calling test goes on running.
        ASSERT_NE(Page(), nullptr);
    }
    cuiSheet* Page() { return run.shell->Sheet(); }
    cuiGrid& Grid() { return Page()->Grid(); }
    QString Status() { return run.shell->StatusMessage()->text(); }

    // Scans every row and then every column and returns the first cell with this id and argument;
    // when there is none it records a failure and returns {0, 0}, so later checks run against the
    // top-left cell.
    GridCell Find(std::uint32_t cell, int argument)
    {
        for (int row = 0; row < Grid().RowCount(); ++row)
            for (int col = 0; col < Grid().ColCount(); ++col)
                if (const cmcCellObj& at = Page()->CellAt({col, row}); at.cell == cell && at.argument == argument)
                    return {col, row};
        ADD_FAILURE() << "no cell " << cell;
        return {0, 0};
    }
    QPoint Centre(GridCell at) { return Grid().CellRect(at.col, at.row).center(); }
    void Click(GridCell at) { QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, Centre(at)); }
    // The tooltip the grid shows with the mouse resting on the cell.
    QString ToolTipOver(GridCell at)
    {
        // Hiding the last tooltip and waiting for it to go means a tooltip still visible from an
        // earlier call cannot pass as this cell's; no tooltip gives an empty string.
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); })) << "the last tooltip goes first";
        const QPoint pos = Centre(at);
        // A ToolTip help event carries both the viewport and the global position, which is what
        // the grid reads to pick the cell; sending it directly skips the hover delay.
        QHelpEvent event(QEvent::ToolTip, pos, Grid().viewport()->mapToGlobal(pos));
        QApplication::sendEvent(Grid().viewport(), &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
    // Characters as typed into the widget with the keyboard's focus, then the key that ends them.
    static void TypeThen(const char* keys, Qt::Key end)
    {
        // The focus widget is looked up for every key because the first key can open an editor
        // that takes the focus.
        for (const char* c = keys; *c; ++c)
            QTest::keyClick(QApplication::focusWidget(), *c);
        QTest::keyClick(QApplication::focusWidget(), end);
    }
    void BankWithOneChannel() { run.BankModeWithFirstChannel(FirstChannelHz); }
    // Reads record 0 of model 0's channel kind straight from the document image, so the tests
    // check what was stored and not what the grid shows.
    std::int32_t StoredReceiveHz()
    {
        datCh record(Image());
        record.LoadRecord(ChannelKindOfModel(0), 0);
        return record.rxFrequency;
    }

    // Members are built in this order, so home exists before run takes its path.
    ManualTime time;
    MessageCapture messages;
    TempFolder home;
    ProgramRun run{home.Path()};
};

TEST_F(CellNotes, AMarkedCellSaysWhyOnHoverAndWhenItTakesTheFocus)
{
    run.shell->ChangeModel(VeltPmr);
    OpenPage(AddressRanges);
    const GridCell killer = Find(CL_Msk_AdrRange_Killer, 0);
    const GridCell common = Find(CL_Msk_AdrRange_Common, 0);

    EXPECT_EQ(ToolTipOver(killer), KillerReason);
    EXPECT_EQ(ToolTipOver(common), QString()) << "an unmarked cell has no tooltip";

    Click(common);
    EXPECT_EQ(Status(), QString());
    Click(killer);
    EXPECT_EQ(Status(), KillerReason);
    // Up moves the focus off the killer cell, and Down steps back onto it, so the status follows
    // key moves as well as clicks.
    QTest::keyClick(&Grid(), Qt::Key_Up);
    EXPECT_EQ(Status(), QString()) << "leaving the cell clears it";
    QTest::keyClick(&Grid(), Qt::Key_Down);
    EXPECT_EQ(Status(), KillerReason) << "a key step onto the cell says it again";
}

TEST_F(CellNotes, AValueHeldAtItsBoundSaysWhatWasStored)
{
    BankWithOneChannel();
    OpenPage(Bank0);
    Click(Find(CL_Mch_FreqR, 0));
    // 300 lies above the highest receive frequency, so the stored value is that bound, 250.995
    // MHz, and the status says so.
    TypeThen("300", Qt::Key_Return);
    EXPECT_EQ(StoredReceiveHz(), 250'995'000);
    EXPECT_EQ(Status(), "250.995 MHz is the highest receive frequency, so it was stored instead of 300.");
}

TEST_F(CellNotes, ARefusedEntrySaysSoEvenWhenItsKeyStepsOn)
{
    BankWithOneChannel();
    OpenPage(Bank0);
    Click(Find(CL_Mch_FreqR, 0));
    // Down both ends the entry and moves on; the refusal message must still appear and the
    // frequency stay at FirstChannelHz.
    TypeThen("245.0075", Qt::Key_Down);
    EXPECT_EQ(StoredReceiveHz(), FirstChannelHz);
    EXPECT_EQ(Status(), "245.0075 MHz was not taken: no channel step lies that close to it. "
                        "The frequency stays 246.000 MHz.");
}

TEST_F(CellNotes, ARefusedToneSaysSo)
{
    BankWithOneChannel();
    OpenPage(Bank0);
    const GridCell tone = Find(CL_Mch_CTone_R, 0);
    Click(tone);
    // A copy of the whole image lets the test prove that the refused tone changed no byte at all.
    const std::vector<std::uint8_t> before(Image(), Image() + MemMap::ImageSize);
    TypeThen("D999N", Qt::Key_Return);
    EXPECT_EQ(std::vector<std::uint8_t>(Image(), Image() + MemMap::ImageSize), before);
    EXPECT_EQ(Status(), "\"D999N\" is no value for this setting. It stays OFF.");
}

} // namespace
