// The program's main window on a bank page with the memory channel window docked below it,
// then floating over it, to look at: docked for the first five seconds, floating for the next
// five, then it closes.
#include <QApplication>
#include <QTimer>
#include <memory>

#include "base/Globals.h"
#include "base/cmcEvMan.h"
#include "core/CommandCells.h"
#include "core/ControllerRecordService.h"
#include "core/indEnviron.h"
#include "core/indMain.h"
#include "core/ui/DialogQuestions.h"
#include "core/ui/MchWindowHook.h"
#include "model/CellServices.h"
#include "core/ui/cuiMain.h"
#include "core/ui/frmMain.h"
#include "model/BankQueries.h"
#include "model/CellBehaviours.h"
#include "model/CellFamilies.h"
#include "model/ImagePacking.h"
#include "model/RecordKinds.h"
#include "model/datCh.h"
#include "overlay/cmcGTex.h"
#include "sheets/ui/cuiSheet.h"
#include "platform/ui/QtTimerBackend.h"
#include "support/ui/ProgramGlobals.h"
#include "support/TempFolder.h"
#include "support/TestOverlay.h"

namespace {

// The window stays docked for DockedMs, then floats for FloatingMs before the program quits.
constexpr int DockedMs = 5000;
constexpr int FloatingMs = 5000;
constexpr int Channels = 6;

// Channels 0 ... 5 in use in steps of 12.5 kHz, every other one with a tone.
void FillBank(std::uint8_t* image)
{
    // Bank mode is switched on and bank 0 is given Channels records before the records are
    // written.
    SetBankMode(image, true);
    SetBankSize(image, 0, Channels);
    for (int k = 0; k < Channels; ++k) {
        // Each record is loaded from the image for channel kind of model 0 at index k, changed,
        // then stored back.
        datCh record(image);
        record.LoadRecord(ChannelKindOfModel(0), k);
        // Channel k sits at 245,012,500 + 12,500 × k: k = 0 gives 245,012,500, k = 5 gives
        // 245,075,000.
        record.rxFrequency = record.txFrequency = 245'012'500 + 12'500 * k;
        record.inUse = true;
        if (k % 2 == 0)
            record.rxTone = record.txTone = datTone{datTone::On, static_cast<std::uint16_t>(8 + k), 0};
        record.StoreRecord();
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QtTimerBackend timers;
    TempFolder home;
    ProgramGlobals globals("mchwin demo", home.Path());
    indEnviron& settings = globals.settings;
    cmcEvMan& events = globals.events;
    indMain& main = *globals.main;
    DialogQuestions& questions = globals.questions;
    cmcGTex& lang = globals.lang;
    CellBehaviours behaviours;
    AddCellFamilies(behaviours);
    AddCommandCells(behaviours);
    {
        TForm1 window(settings);
        cuiMain shell(main, settings, window, questions, behaviours);
        ControllerRecordService records(main.Document().defaults);
        shell.ConnectServices({.records = &records.Operations()});
        settings.pHelpView = 0;
        shell.BuildUI();
        // The hook takes the shell's panes, so it is made after BuildUI.
        MchWindowHook channels(*shell.Panes(), settings, lang, &window.Images().tree);
        shell.ConnectChannelWindow(&channels);
        // The bank is written into the current document, packed, and the tree rebuilt, so the bank
        // page shows the six channels.
        FillBank(main.Document().current.Data());
        Pack(main.Document().current, 0);
        shell.RebuildTree();
        window.setGeometry(40, 40, 1100, 800);
        window.show();
        shell.ShowSheet("[St_ChBank]GI_Sheet_Mch_Lmr,Bank 0");
        shell.Sheet()->StepFocus(0, 1);
        Cells::Services().channelWindow->ShowChannelWindow();
        // Both timers start now, so the quit fires FloatingMs after the undock.
        QTimer::singleShot(DockedMs, [&] { events.Send(ev::MchPaneUndock); });
        QTimer::singleShot(DockedMs + FloatingMs, &app, &QApplication::quit);
        app.exec();
    }
    return 0;
}
