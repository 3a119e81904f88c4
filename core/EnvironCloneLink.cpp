/*
 * Reads the clone link settings from the global settings; any positive comSpeedHigh counts as high
 * speed.
 */
#include "core/EnvironCloneLink.h"

#include "base/Globals.h"
#include "core/indEnviron.h"

CloneLinkSettings SettingsFromEnviron()
{
    const indEnviron& environ = Globals::Environ();
    return {environ.comPort, environ.comSpeedHigh > 0, environ.clonePassword};
}
