/*
 * Makes the built help overlay the global help store for the bench's lifetime, and brings back the
 * previous global objects when the bench is destroyed.
 */
#include "support/ui/HelpBench.h"

#include "base/cmcEvMan.h"
#include "support/TestOverlay.h"

void RecordingHelpHost::FocusSheetArea()
{
    ++focusRequests;
    if (sheet)
        sheet->setFocus();
}

HelpBench::HelpBench()
{
    help.Open(BuiltDataPath("RT5064N_EN_HELP.OVL"));
    // Installing an empty set yields the objects in place; they are kept for the destructor and
    // reinstalled with the help store added.
    Globals::Objects objects = Globals::Install({});
    previous_ = objects;
    objects.help = &help;
    Globals::Install(objects);
}

HelpBench::~HelpBench() { Globals::Install(previous_); }

// Advancing manual time by one dispatch period makes the event manager deliver what was posted.
void HelpBench::Dispatch() { cells.time.Advance(cmcEvMan::DispatchPeriodMs); }

std::vector<std::intptr_t> HelpBench::ValuesOf(ev::Code code) const
{
    std::vector<std::intptr_t> values;
    for (const cmcEvent& event : cells.EventsOf(code))
        values.push_back(event.value);
    return values;
}
