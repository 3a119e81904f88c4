#include "support/ui/ProgramGlobals.h"

ProgramGlobals::ProgramGlobals(const std::string& name)
    : settings(name, "Software\\Test", {0, 0, 1024, 768}, {home.Path(), home.Path()})
{
    previous_ = Globals::Install({&settings, &lang, &langIndex, &help, &events, nullptr});
    main = std::make_unique<indMain>(0, questions);
    Globals::Install({&settings, &lang, &langIndex, &help, &events, main.get()});
}

ProgramGlobals::~ProgramGlobals()
{
    main.reset();
    Globals::Install(previous_);
}
