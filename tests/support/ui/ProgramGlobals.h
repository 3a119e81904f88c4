#pragma once
// The program's global objects as main() creates them, with `home` as the user's folder: the
// settings (read from there), the three text stores, the event manager, the clone questions and
// the document controller (which opens the built overlays in the language of the settings),
// installed as the global objects for the object's lifetime. Windows built on them must go
// first.
#include <memory>
#include <string>

#include "base/Globals.h"
#include "base/cmcEvMan.h"
#include "core/indEnviron.h"
#include "core/indMain.h"
#include "core/ui/DialogQuestions.h"
#include "overlay/cmcGTex.h"

class ProgramGlobals {
public:
    ProgramGlobals(const std::string& name, const std::string& home);
    ~ProgramGlobals();
    ProgramGlobals(const ProgramGlobals&) = delete;
    ProgramGlobals& operator=(const ProgramGlobals&) = delete;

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
