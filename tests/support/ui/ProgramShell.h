#pragma once
// The program's main window as start-up builds it, for widget tests: the global objects (the
// settings in a temporary home, the stores, the event manager on the test's clock, the main
// controller) installed while it lives, and the window with its controller over the program's
// cells. A test may stand a behaviour of its own in for one cell.
#include <cstdint>
#include <memory>

// Before Qt, whose "slots" keyword the record tables use as a name.
#include "model/CellRequest.h"

#include "base/Globals.h"
#include "base/cmcEvMan.h"
#include "core/indEnviron.h"
#include "core/indMain.h"
#include "core/ui/DialogQuestions.h"
#include "core/ui/cuiMain.h"
#include "core/ui/frmMain.h"
#include "model/CellBehaviours.h"
#include "overlay/cmcGTex.h"
#include "support/ManualTime.h"
#include "support/MessageCapture.h"
#include "support/TempFolder.h"

class ProgramShell {
public:
    explicit ProgramShell(std::uint32_t replacedCell = CellNone, CellBehaviour standIn = nullptr);
    ~ProgramShell();
    ProgramShell(const ProgramShell&) = delete;
    ProgramShell& operator=(const ProgramShell&) = delete;

    // The model's document, its tree and top page in the shown window.
    void Start(int model);

    ManualTime time;
    MessageCapture messages;
    TempFolder home;
    indEnviron settings{"shell test", "Software\\Test", {0, 0, 1024, 768}, {home.Path(), home.Path()}};
    cmcGTex lang;
    cmcGTex langIndex;
    cmcHelpGTex help;
    cmcEvMan events;
    DialogQuestions questions;
    std::unique_ptr<indMain> main;
    CellBehaviours behaviours;
    std::unique_ptr<TForm1> window;
    std::unique_ptr<cuiMain> shell;

private:
    Globals::Objects previous_;
};
