#pragma once
// One run of the program for a test of its main window, from the settings read at the start to
// the settings written at the end: the global objects in the order start-up makes them (under
// `home` as the user's folder), the program's cells, the controller with the popup lists, and
// the main window built and shown.
#include <memory>
#include <string>

#include "base/Globals.h"
#include "base/cmcEvMan.h"
#include "core/indEnviron.h"
#include "core/indMain.h"
#include "core/ui/DialogQuestions.h"
#include "core/ui/cuiMain.h"
#include "core/ui/frmMain.h"
#include "model/CellBehaviours.h"
#include "overlay/cmcGTex.h"
#include "sheets/ui/FlectorLists.h"

struct ProgramRun {
    explicit ProgramRun(const std::string& home);
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    indEnviron settings;
    cmcGTex lang;
    cmcGTex langIndex;
    cmcHelpGTex help;
    cmcEvMan events;
    DialogQuestions questions;
    std::unique_ptr<indMain> main;
    CellBehaviours behaviours;
    FlectorLists lists{lang};
    std::unique_ptr<TForm1> window;
    std::unique_ptr<cuiMain> shell;

private:
    Globals::Objects previous_;
};
