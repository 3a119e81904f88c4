#pragma once
// The driver settings of every clone operation of this radio family.
#include "clone/CloneSetupScript.h"
#include "clone/cmcCloneDrv.h"

// Port, speed, preamble and script from the set-up; no echo until the probe finds one; block
// count in the end frame; the first go-on awaited and one after every 128 bytes; 1 s steps.
void PrepareCloneDriver(cmcCloneDrv& driver, int port, const CloneSetup& setup);

// A write waits longer for the radio: 5 s for the first go-on, 2 s for every later step.
void PrepareCloneWriteTimeouts(cmcCloneDrv& driver);
