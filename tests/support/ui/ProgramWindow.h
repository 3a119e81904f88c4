#pragma once
// The program's main window as the program builds it (settings in a private folder, the built
// English overlay and initial files, every cell family, real Qt timers), shown and active, with
// file dialogs the test answers and message boxes it records. Commands are given as a user
// gives them: shortcuts and menu items chosen with the keyboard.
#include <QKeySequence>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/FileDialogs.h"
#include "model/CellBehaviours.h"
#include "platform/ui/QtTimerBackend.h"
#include "support/MessageCapture.h"
#include "support/TempFolder.h"
#include "support/ui/ProgramGlobals.h"

class ControllerRecordService;
class QMenu;
class FlectorLists;
class TForm1;
class cuiMain;

// File dialogs answered from a queue; a dialog with no answer left counts as cancelled.
class ScriptedFileDialogs final : public FileDialogs {
public:
    struct Asked {
        bool save;
        Request request;
    };

    std::optional<std::string> AskOpen(QWidget* owner, const Request& request) override;
    std::optional<std::string> AskSave(QWidget* owner, const Request& request) override;
    // The next answer, with the filter `filterAnswer`.
    std::optional<SaveChoice> AskSaveChoice(QWidget* owner, const Request& request) override;

    std::deque<std::optional<std::string>> answers;
    int filterAnswer = 0;
    std::vector<Asked> asked;

private:
    std::optional<std::string> Next(bool save, const Request& request);
};

class ProgramWindow {
public:
    ProgramWindow();
    ~ProgramWindow();
    ProgramWindow(const ProgramWindow&) = delete;
    ProgramWindow& operator=(const ProgramWindow&) = delete;

    // Builds the window with the model type and shows it active.
    void Start(int modelType = 0);

    // A shortcut typed in the main window.
    void Type(const QKeySequence& keys);
    // The menu opened with a click and the item chosen with its accelerator, both as captioned
    // (without the accelerator's "&"); false when either is missing.
    bool Choose(const QString& menu, const QString& item);
    // The first item's caption (without the accelerator's "&" and the shortcut) of the menu as
    // it reads opened with a click; empty when there is no such menu.
    QString FirstItem(const QString& menu);
    // Types `text` into the cell at the given grid position of the page showing, the way a user
    // starts an in-place edit, and commits it with Enter.
    void EditCell(int col, int row, const QString& text);
    // Types `text` into the focused input of the next modal dialog of the class `className`
    // (replacing what is there) and presses Enter. A timer answers, which also runs inside the
    // dialog's own loop.
    void AnswerDialog(const char* className, const QString& text);
    // Runs the message loop until `done` holds; false when it never did within a generous limit.
    bool WaitUntil(const std::function<bool()>& done);

    MessageCapture messages;
    QtTimerBackend timers;
    TempFolder home;
    ProgramGlobals globals{"program window test", home.Path()};
    indEnviron& settings = globals.settings;
    cmcGTex& lang = globals.lang;
    indMain* main = globals.main.get();
    CellBehaviours behaviours;
    std::unique_ptr<TForm1> window;
    std::unique_ptr<cuiMain> shell;
    std::unique_ptr<FlectorLists> lists;
    std::unique_ptr<ControllerRecordService> records;
    ScriptedFileDialogs dialogs;

private:
    // The menu opened with a click; nothing when it is missing.
    QMenu* OpenMenu(const QString& menu);

    QTimer answerer_;
};
