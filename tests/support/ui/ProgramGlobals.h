#pragma once
// The program's global objects as main() creates them, with the settings in a private folder:
// the settings, the three text stores, the event manager, the clone questions and the document
// controller (which opens the built overlays), installed as the global objects for the
// object's lifetime. Windows built on them must go first.
#include <memory>
#include <string>

#include "base/Globals.h"
#include "base/cmcEvMan.h"
#include "core/indEnviron.h"
#include "core/indMain.h"
#include "core/ui/DialogQuestions.h"
#include "overlay/cmcGTex.h"
#include "support/TempFolder.h"

class ProgramGlobals {
public:
    explicit ProgramGlobals(const std::string& name);
    ~ProgramGlobals();
    ProgramGlobals(const ProgramGlobals&) = delete;
    ProgramGlobals& operator=(const ProgramGlobals&) = delete;

    TempFolder home;
    indEnviron settings;
    cmcGTex lang;
    cmcGTex langIndex;
    cmcHelpGTex help;
    cmcEvMan events;
    DialogQuestions questions;
    std::unique_ptr<indMain> main;

private:
    Globals::Objects previous_;
};
