// The main window as the program builds it, stepped through the pane layouts to look at: the top
// page, a content page with and without the help pane, a bank page with every combination of
// the help pane and the memory channel pane (a label stands in for the channel window), the help
// pane floating after context help and hidden by the View menu, and the top page at 200 %.
// Each state is saved as "<folder>/<n>-<name>.png" from the whole screen; then it quits.
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "base/Globals.h"
#include "base/cmcEvMan.h"
#include "core/CommandCells.h"
#include "core/indEnviron.h"
#include "core/indMain.h"
#include "core/ui/DialogQuestions.h"
#include "core/ui/MainHelp.h"
#include "core/ui/MainPanes.h"
#include "core/ui/cuiMain.h"
#include "core/ui/frmMain.h"
#include "model/CellBehaviours.h"
#include "model/CellFamilies.h"
#include "overlay/cmcGTex.h"
#include "platform/ui/QtTimerBackend.h"
#include "support/ui/ProgramGlobals.h"
#include "sheets/ui/ChannelWindowHook.h"
#include "sheets/ui/cuiDockPane.h"
#include "sheets/ui/cuiSheet.h"
#include "sheets/ui/iuiTree.h"
#include "support/TempFolder.h"

namespace {

constexpr int SettleMs = 700;
constexpr const char* Common = "[St_Common]GI_Sheet_Common";
// Page descriptors as the tree's FindPage takes them: the common settings page and bank 0 of a
// bank page.
constexpr const char* Bank = "[St_ChBank]GI_Sheet_Mch_Lmr,Bank 0";

struct LabelChannelWindow final : ChannelWindowHook {
    void Open(cuiDockPane& pane, int bank, int row) override
    {
        pane.SetContent(new QLabel(QString("memory channel window: bank %1, channel %2").arg(bank + 1).arg(row + 1)));
        open = true;
    }
    bool IsOpen() const override { return open; }
    bool IsActive() const override { return false; }
    bool open = false;
};

// One state to take a picture of: act brings the window into it, and name becomes part of the
// picture's file name.
struct Step {
    const char* name;
    std::function<void()> act;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? argv[1] : ".";
    QtTimerBackend timers;
    TempFolder home;
    // The program globals get the temporary folder's path as their home.
    ProgramGlobals globals("mainwindow demo", home.Path());
    indEnviron& settings = globals.settings;
    cmcEvMan& events = globals.events;
    indMain& controller = *globals.main;
    DialogQuestions& questions = globals.questions;
    CellBehaviours behaviours;
    AddCellFamilies(behaviours);
    AddCommandCells(behaviours);
    {
        TForm1 window(settings);
        window.setGeometry(10, 30, 1260, 720);
        cuiMain shell(controller, settings, window, questions, behaviours);
        LabelChannelWindow channels;
        shell.ConnectChannelWindow(&channels);
        settings.pHelpView = 1;
        shell.BuildUI();
        window.show();

        // Sets the wanted channel and help panes; switching channels on also posts
        // MchWindowOpenClose, and SettingsChanged is sent last so the panes follow the new
        // settings.
        const auto view = [&](int channelsOn, int helpOn) {
            settings.mchView = channelsOn;
            settings.mchWindowOpened = channelsOn != 0;
            if (channelsOn)
                events.Post(ev::MchWindowOpenClose, 0, 0);
            settings.pHelpView = helpOn;
            events.Send(ev::SettingsChanged);
        };
        // Expands the memory channel top item first, then makes the page found by its descriptor
        // the current item of the tree.
        const auto page = [&](const char* descriptor) {
            shell.Tree()->FindPage("GI_Sheet_Memory_CH_Top")->setExpanded(true);
            shell.Tree()->setCurrentItem(shell.Tree()->FindPage(descriptor));
        };
        // Gives the grid focus, then steps the focused cell one row down, once per row asked for.
        const auto down = [&](int rows) {
            shell.Sheet()->Grid().setFocus();
            for (int row = 0; row < rows; ++row)
                shell.Sheet()->StepFocus(0, 1);
        };
        // Each step starts from the state the step before it left, so the order matters: the focus
        // move acts on the common page, and the floating steps rely on the help pane being wanted
        // again.
        const std::vector<Step> steps = {
            {"layout1-top-page", [] {}},
            {"layout2-content-help-docked", [&] { page(Common); }},
            {"layout2-focus-moved", [&] { down(14); }},
            {"layout7-content-help-hidden", [&] { view(0, 0); }},
            {"layout5-bank", [&] { page(Bank); }},
            {"layout3-bank-help", [&] { view(0, 1); }},
            {"layout4-bank-help-channels", [&] { view(1, 1); }},
            {"layout6-bank-channels", [&] { view(1, 0); }},
            {"help-floated-by-the-user", [&] {
                 view(0, 1);
                 page(Common);
                 shell.Panes()->SetFloating(shell.Panes()->HelpPane(), true);
             }},
            {"help-floating-after-context-help", [&] {
                 down(14);
                 QCursor::setPos(900, 420);
                 // The help pane is floating from the step before; context help is asked for the
                 // focused cell with the pointer placed first.
                 shell.Help()->Access().ShowContextHelp(*shell.Sheet()->FocusedCell());
             }},
            {"top-page-200", [&] {
                 // The help pane is docked again before the font grows to 200 %.
                 shell.Panes()->SetFloating(shell.Panes()->HelpPane(), false);
                 settings.fontSizePercentage = 200;
                 page("GI_Sheet_TopPage");
                 shell.FontSizeChanged();
             }},
        };
        // Index of the next step to run; each tick first saves the picture of step next-1, then
        // runs step next. Tick 1 runs step 0 only, tick 2 saves "1-layout1-top-page.png" and runs
        // step 1, and tick 12 saves "11-top-page-200.png" and quits.
        std::size_t next = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (next > 0) {
                const QString file = QString("%1/%2-%3.png").arg(folder).arg(next).arg(steps[next - 1].name);
                // grabWindow(0) takes the whole screen, so a floating help window is in the
                // picture too.
                QGuiApplication::primaryScreen()->grabWindow(0).save(file);
            }
            if (next == steps.size()) {
                window.close();
                app.quit();
                return;
            }
            steps[next++].act();
        });
        timer.start(SettleMs);
        app.exec();
    }
    return 0;
}
