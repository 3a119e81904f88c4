#pragma once
// The global objects that live for the whole run. They are made in this order at start-up and
// destroyed in the reverse order; code reaches them through these accessors.
class indEnviron;
class cmcGTex;
class cmcHelpGTex;
class cmcEvMan;
class indMain;

namespace Globals {

struct Objects {
    indEnviron* environ = nullptr;     // settings and shared run-time state
    cmcGTex* lang = nullptr;           // texts of the chosen language
    cmcGTex* langIndex = nullptr;      // the list of languages
    cmcHelpGTex* help = nullptr;       // help topics
    cmcEvMan* evMan = nullptr;         // numbered events between windows
    indMain* main = nullptr;           // the main controller
};

// Installs the objects (the start-up code, or a test fixture) and returns the previous set.
Objects Install(const Objects& objects);

// Each accessor stops fatally when its object is not installed: a wiring error, never a
// condition of a run.
indEnviron& Environ();
cmcGTex& Lang();
cmcGTex& LangIndex();
cmcHelpGTex& Help();
cmcEvMan& EvMan();
indMain& Main();
// The event manager when one is installed: the command-line tool has none, and a status line
// it would feed does not exist there.
cmcEvMan* EvManIfInstalled();

} // namespace Globals
