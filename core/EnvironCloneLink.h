#pragma once
// The clone link settings the program's clone manager reads from the settings object.
#include "clone/CloneLinkSettings.h"

// Port number, high-speed flag and clone password of the global settings object.
CloneLinkSettings SettingsFromEnviron();
