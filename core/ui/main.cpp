// The program's entry: the global objects in their order, the single-instance rule, the main
// window and the message loop. Leaving main destroys the objects in reverse order; the
// settings object writes the settings back last.
#include <QApplication>

#include "base/Globals.h"
#include "base/cmcEvMan.h"
#include "clone/ComPortSettings.h"
#include "core/ProgramIdentity.h"
#include "core/indEnviron.h"
#include "core/indMain.h"
#include "core/ui/frmMain.h"
#include "overlay/cmcGTex.h"
#include "platform/ui/QtMessageSink.h"
#include "platform/ui/QtTimerBackend.h"
#include "platform/ui/Screens.h"
#include "platform/ui/TerminationSignals.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QtTimerBackend timers; // before every timer task, gone after the last
    QtMessageSink messages;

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
    indMain controller(settings.language);
    settings.language = controller.Language();
    Globals::Install({&settings, &lang, &langIndex, &help, &evMan, &controller});

    TForm1 window(settings);
    messages.SetOwner(&window);
    TerminationSignals termination([&window] { window.close(); });
    window.ShowMain();
    app.exec();

    Globals::Install({});
    SetComPortOverrides(nullptr);
    return 0;
}
