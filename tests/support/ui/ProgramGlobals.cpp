/*
 * Installs the program's global objects in two steps, because the document controller is built
 * after the others.
 */
#include "support/ui/ProgramGlobals.h"

ProgramGlobals::ProgramGlobals(const std::string& name, const std::string& home)
    : settings(name, "Software\\Test", {0, 0, 1024, 768}, {home, home, home})
{
    // The first install has a null controller, since indMain does not exist yet; the second adds
    // it once it is built.
    previous_ = Globals::Install({&settings, &lang, &langIndex, &help, &events, nullptr});
    main = std::make_unique<indMain>(settings.language, questions);
    Globals::Install({&settings, &lang, &langIndex, &help, &events, main.get()});
}

ProgramGlobals::~ProgramGlobals()
{
    // The controller goes first, while the objects it was built with are still installed.
    main.reset();
    Globals::Install(previous_);
}
