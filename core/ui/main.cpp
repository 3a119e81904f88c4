// The program's entry: the global objects in their order, the single-instance rule, the main
// window and the message loop. Leaving main destroys the objects in reverse order; the
// settings object writes the settings back last.
#include <QApplication>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

#include "base/Globals.h"
#include "base/cmcEvMan.h"
#include "charedit/ui/CharacterEditorWindows.h"
#include "clone/ComPortSettings.h"
#include "core/ProgramArguments.h"
#include "core/ProgramIdentity.h"
#include "core/indEnviron.h"
#include "core/CommandCells.h"
#include "core/DocumentRecovery.h"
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

namespace {

// The clone file named on the command line (as a desktop file association gives it), made
// absolute so that the recent list and later saves do not depend on the starting folder; empty
// without one. The toolkit has taken its own options out of the arguments by then.
std::string CommandLineFile(int argc, char** argv)
{
    if (argc < 2 || argv[1][0] == '\0')
        return {};
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(argv[1], error);
    return error ? std::string(argv[1]) : path.lexically_normal().string();
}

} // namespace

int main(int argc, char** argv)
{
    // Answered before any window system is needed, so that scripts and packagers can ask.
    switch (EarlyRequest(argc, argv)) {
    case ProgramRequest::Version:
        std::puts(VersionLine().c_str());
        return 0;
    case ProgramRequest::Usage:
        std::fputs(ProgramUsage().c_str(), stdout);
        return 0;
    case ProgramRequest::Start:
        break;
    }
    QApplication app(argc, argv);
    QtTimerBackend timers; // before every timer task, gone after the last
    QtMessageSink messages;
    // Caught from the start: a signal during start-up is handled once the window is up, so a
    // first copy stopped early still writes its settings on the way out. Ctrl+C closes the
    // window as its close box does; a shutdown or log-out keeps unsaved changes for the next
    // start and ends at once, without a question nobody is there to answer.
    QWidget* mainWindow = nullptr;
    cuiMain* controllerWindows = nullptr;
    bool changesKept = false;
    TerminationSignals termination([&](int signal) {
        const bool atOnce = controllerWindows && signal != SIGINT;
        if (atOnce) {
            controllerWindows->KeepUnsavedChanges();
            changesKept = true;
        }
        if (mainWindow)
            mainWindow->close();
        // Every loop ends, that of an open question too; quit() would wait for it to close.
        if (atOnce)
            QCoreApplication::exit(0);
        else if (!mainWindow)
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

    DocumentRecovery recovery(RecoveryFolder(), RecoveryId(getpid(), std::time(nullptr)));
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
        records.UseOutsideChannels(shell);
        CharacterEditorWindows editors(lang);
        shell.ConnectServices({.lists = &lists,
                               .flagBits = &lists,
                               .passwords = &passwords,
                               .records = &records.Operations(),
                               .editors = &editors});
        shell.BuildUI();
        MchWindowHook channels(*shell.Panes(), settings, lang, &window.Images().tree);
        shell.ConnectChannelWindow(&channels);
        shell.ConnectRecovery(&recovery);
        mainWindow = &window;
        controllerWindows = &shell;
        window.ShowMain();
        shell.OfferRecovery();
        // A file that cannot be opened shows the file error; the program goes on with the
        // document it has. A shutdown during the offer ends the program before either.
        if (const std::string file = CommandLineFile(argc, argv); !file.empty() && !changesKept)
            shell.OpenFile(file);
        if (!changesKept)
            app.exec();
        // A normal end: the changes were saved or dropped when asked.
        if (!changesKept)
            recovery.Discard();
        mainWindow = nullptr;
        controllerWindows = nullptr;
        messages.SetOwner(nullptr);
    }

    Globals::Install({});
    SetComPortOverrides(nullptr);
    return 0;
}
