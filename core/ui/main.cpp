// The program's entry: the global objects in their order, the single-instance rule, the main
// window and the message loop. Leaving main destroys the objects in reverse order; the
// settings object writes the settings back last.
#include <QApplication>

#include "base/Globals.h"
#include "base/cmcEvMan.h"
#include "charedit/ui/CharacterEditorWindows.h"
#include "clone/ComPortSettings.h"
#include "core/ProgramIdentity.h"
#include "core/indEnviron.h"
#include "core/CommandCells.h"
#include "core/indMain.h"
#include "core/ControllerRecordService.h"
#include "core/ui/DialogQuestions.h"
#include "core/ui/MchWindowHook.h"
#include "core/ui/cuiReadWritePasswordDialog.h"
#include "core/ui/cuiMain.h"
#include "core/ui/frmMain.h"
#include "model/CellBehaviours.h"
#include "model/CellFamilies.h"
#include "overlay/cmcGTex.h"
#include "platform/ui/QtMessageSink.h"
#include "platform/ui/QtTimerBackend.h"
#include "platform/ui/Screens.h"
#include "platform/ui/TerminationSignals.h"
#include "sheets/ui/FlectorLists.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QtTimerBackend timers; // before every timer task, gone after the last
    QtMessageSink messages;
    // Caught from the start: a signal during start-up is handled once the window is up, so a
    // first copy stopped early still writes its settings on the way out.
    QWidget* mainWindow = nullptr;
    TerminationSignals termination([&mainWindow] {
        if (mainWindow)
            mainWindow->close();
        else
            QCoreApplication::quit();
    });

    indEnviron settings(InstanceLockName, SettingsRoot, PrimaryWorkArea());
    // A second copy leaves at once: no window, no message, settings neither read nor written.
    if (!settings.IsFirstInstance())
        return 0;

    // Device paths the user gave to port numbers.
    const ComPortSettings portSettings = LoadComPortSettings(SettingsRoot);
    SetComPortOverrides(&portSettings);

    cmcGTex lang;
    cmcGTex langIndex;
    cmcHelpGTex help;
    cmcEvMan evMan;
    Globals::Install({&settings, &lang, &langIndex, &help, &evMan, nullptr});
    DialogQuestions questions;
    indMain controller(settings.language, questions);
    settings.language = controller.Language();
    Globals::Install({&settings, &lang, &langIndex, &help, &evMan, &controller});

    CellBehaviours behaviours;
    AddCellFamilies(behaviours);
    AddCommandCells(behaviours);
    {
        // The windows go before the global objects they listen to.
        TForm1 window(settings);
        messages.SetOwner(&window);
        cuiMain shell(controller, settings, window, questions, behaviours);
        FlectorLists lists(lang);
        DialogPasswords passwords(&window);
        ControllerRecordService records(controller.Document().defaults);
        CharacterEditorWindows editors(lang);
        shell.ConnectServices({.lists = &lists,
                               .flagBits = &lists,
                               .passwords = &passwords,
                               .records = &records.Operations(),
                               .editors = &editors});
        shell.BuildUI();
        MchWindowHook channels(*shell.Panes(), settings, lang, &window.Images().tree);
        shell.ConnectChannelWindow(&channels);
        mainWindow = &window;
        window.ShowMain();
        app.exec();
        mainWindow = nullptr;
        messages.SetOwner(nullptr);
    }

    Globals::Install({});
    SetComPortOverrides(nullptr);
    return 0;
}
