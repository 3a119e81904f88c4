/*
 * Holds the installed set of global objects and hands each one out by reference, stopping fatally
 * when it is missing.
 */
#include "base/Globals.h"

#include <string>

#include "base/MessageBox.h"

namespace Globals {
namespace {

Objects installed;

template <typename T>
T& Require(T* object, const char* name)
{
    if (!object)
        FatalStop(std::string("Global object not available: ") + name);
    return *object;
}

} // namespace

// Swaps whole sets at once, so a test fixture can put back the returned set when it ends.
Objects Install(const Objects& objects)
{
    Objects previous = installed;
    installed = objects;
    return previous;
}

indEnviron& Environ() { return Require(installed.environ, "settings"); }
cmcGTex& Lang() { return Require(installed.lang, "language store"); }
cmcGTex& LangIndex() { return Require(installed.langIndex, "language index store"); }
cmcHelpGTex& Help() { return Require(installed.help, "help store"); }
cmcEvMan& EvMan() { return Require(installed.evMan, "event manager"); }
indMain& Main() { return Require(installed.main, "main controller"); }
// Returns null instead of stopping, for callers that can run without an event manager.
cmcEvMan* EvManIfInstalled() { return installed.evMan; }

} // namespace Globals
