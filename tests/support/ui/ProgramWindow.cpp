/*
 * Drives the program's main window the way a user would. ScriptedFileDialogs records each file
 * dialog request and answers it from a queue. ProgramWindow builds the window and controller over
 * every cell family and connects the lists and record services. After Start it sends keys, menu
 * clicks and in-place edits to the real widgets. AnswerDialog and WaitUntil keep the Qt event loop
 * turning, so modal dialogs and timers get their turn.
 */
#include "support/ui/ProgramWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include "core/CommandCells.h"
#include "core/ControllerRecordService.h"
#include "core/indMain.h"
#include "core/ui/cuiMain.h"
#include "core/ui/frmMain.h"
#include "model/CellFamilies.h"
#include "sheets/ui/FlectorLists.h"
#include "sheets/ui/cuiCellEditor.h"
#include "sheets/ui/cuiSheet.h"

namespace {

constexpr int WaitLimitMs = 120000; // only keeps a broken build from hanging
// This is how often both the dialog answerer and WaitUntil's wake timer fire, in milliseconds.
constexpr int WakePeriodMs = 20;

// Matches the caption as the user reads it: the text before a tab (the shortcut) with every '&'
// removed, so "&File\tCtrl+F" matches "File". It returns the first match, or null.
QAction* Action(const QList<QAction*>& actions, const QString& caption)
{
    for (QAction* action : actions)
        if (QString(action->text()).section('\t', 0, 0).remove('&') == caption)
            return action;
    return nullptr;
}

} // namespace

std::optional<std::string> ScriptedFileDialogs::AskOpen(QWidget*, const Request& request)
{
    return Next(false, request);
}

std::optional<std::string> ScriptedFileDialogs::AskSave(QWidget*, const Request& request)
{
    return Next(true, request);
}

std::optional<FileDialogs::SaveChoice> ScriptedFileDialogs::AskSaveChoice(QWidget*, const Request& request)
{
    const std::optional<std::string> path = Next(true, request);
    // A cancelled dialog gives no choice at all; otherwise the path comes with the fixed
    // filterAnswer.
    return path ? std::optional<SaveChoice>(SaveChoice{*path, filterAnswer}) : std::nullopt;
}

std::optional<std::string> ScriptedFileDialogs::Next(bool save, const Request& request)
{
    // Every request is recorded, answered or not, so a test can check what was asked even after
    // the queue has run dry.
    asked.push_back({save, request});
    if (answers.empty())
        return std::nullopt;
    // A queued nullopt cancels just that one dialog, the same as an empty queue would.
    std::optional<std::string> answer = answers.front();
    answers.pop_front();
    return answer;
}

ProgramWindow::ProgramWindow()
{
    AddCellFamilies(behaviours);
    AddCommandCells(behaviours);
    window = std::make_unique<TForm1>(settings);
    shell = std::make_unique<cuiMain>(*main, settings, *window, globals.questions, behaviours);
    shell->UseFileDialogs(dialogs);
    // The services the program connects; texts are edited in place, without the editors.
    lists = std::make_unique<FlectorLists>(lang);
    // The record service works on the document's defaults and reaches the controller's channels
    // through the shell.
    records = std::make_unique<ControllerRecordService>(main->Document().defaults);
    records->UseOutsideChannels(*shell);
    shell->ConnectServices({.lists = lists.get(), .flagBits = lists.get(), .records = &records->Operations()});
}

ProgramWindow::~ProgramWindow()
{
    // The explicit order makes the controller go before the record and list services it was
    // connected to and before its window. Member order alone would destroy those services first.
    shell.reset();
    records.reset();
    lists.reset();
    window.reset();
}

void ProgramWindow::Start(int modelType)
{
    settings.modelType = modelType;
    shell->BuildUI();
    window->ShowMain();
    window->activateWindow();
    // This is a non-fatal expectation: the test goes on even if activation timed out.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
}

void ProgramWindow::Type(const QKeySequence& keys)
{
    // Only the first combination of the sequence is typed, so Ctrl+K, Ctrl+S sends just Ctrl+K.
    const QKeyCombination combination = keys[0];
    QTest::keyClick(window.get(), combination.key(), combination.keyboardModifiers());
}

bool ProgramWindow::Choose(const QString& menu, const QString& item)
{
    QMenu* popup = OpenMenu(menu);
    if (!popup)
        return false;
    QAction* chosen = Action(popup->actions(), item);
    if (!chosen) {
        popup->close();
        return false;
    }
    // The click lands at the centre of the item's rectangle inside the open popup.
    QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(chosen).center());
    return true;
}

// The menu opens with a click: Alt typed into the window would leave the menu bar in its
// keyboard mode, which opens the menu again later.
QMenu* ProgramWindow::OpenMenu(const QString& menu)
{
    QMenuBar* bar = window->menuBar();
    QAction* top = Action(bar->actions(), menu);
    if (!top || !top->menu())
        return nullptr;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
    // The popup the click opened is the application's active popup; the result is null if the
    // click opened none.
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QString ProgramWindow::FirstItem(const QString& menu)
{
    QMenu* popup = OpenMenu(menu);
    if (!popup)
        return {};
    // The caption is cleaned the same way Action matches captions. The popup is then closed so it
    // is not left open for the next step.
    const QString caption = popup->actions().first()->text().section('\t', 0, 0).remove('&');
    popup->close();
    return caption;
}

void ProgramWindow::EditCell(int col, int row, const QString& text)
{
    cuiSheet* sheet = shell->Sheet();
    // The first character goes to the grid, which starts the in-place editor with it. The rest go
    // into that editor, and Return commits the edit.
    sheet->FocusCell({col, row});
    sheet->Grid().setFocus();
    QTest::keyClick(&sheet->Grid(), text[0].toLatin1());
    QTest::keyClicks(sheet->InPlaceEditor(), text.mid(1));
    QTest::keyClick(sheet->InPlaceEditor(), Qt::Key_Return);
}

void ProgramWindow::AnswerDialog(const char* className, const QString& text)
{
    // Drops any earlier answering lambda, so only the latest request answers.
    answerer_.disconnect();
    QObject::connect(&answerer_, &QTimer::timeout, [this, className, text] {
        QWidget* modal = QApplication::activeModalWidget();
        QWidget* input = QApplication::focusWidget();
        // Polls until the active modal is of the asked class and holds the focus; other dialogs
        // are left alone and the timer keeps firing.
        if (!modal || !modal->inherits(className) || !input || input->window() != modal)
            return;
        // The timer is stopped before typing, so each call answers one dialog only.
        answerer_.stop();
        // Ctrl+A and then Delete clear what the input already holds.
        QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(input, Qt::Key_Delete);
        QTest::keyClicks(input, text);
        QTest::keyClick(input, Qt::Key_Return);
    });
    answerer_.start(WakePeriodMs);
}

bool ProgramWindow::WaitUntil(const std::function<bool()>& done)
{
    QDeadlineTimer deadline(WaitLimitMs);
    QTimer wake; // the loop looks at the condition even when nothing else happens
    wake.start(WakePeriodMs);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // done() is asked once more, so a condition met right at the deadline still counts.
    return done();
}
