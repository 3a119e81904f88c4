#pragma once
// One run of the program for a test of its main window, from the settings read at the start to
// the settings written at the end: the global objects in the order start-up makes them (under
// `home` as the user's folder), the program's cells, the controller with the popup lists, and
// the main window built and shown.
#include <cstdint>
#include <memory>
#include <string>

#include "core/ui/cuiMain.h"
#include "core/ui/frmMain.h"
#include "model/CellBehaviours.h"
#include "sheets/ui/FlectorLists.h"
#include "support/ui/ProgramGlobals.h"

struct ProgramRun {
    explicit ProgramRun(const std::string& home);
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // Bank mode (banks 0 and 1 of four channels each) with the first channel in use at `hz`
    // (receive and transmit), and the tree built again for it.
    void BankModeWithFirstChannel(std::uint32_t hz);

    ProgramGlobals globals;
    indEnviron& settings = globals.settings;
    cmcGTex& lang = globals.lang;
    cmcGTex& langIndex = globals.langIndex;
    cmcEvMan& events = globals.events;
    indMain* main = globals.main.get();
    CellBehaviours behaviours;
    FlectorLists lists{lang};
    std::unique_ptr<TForm1> window;
    std::unique_ptr<cuiMain> shell;
};
