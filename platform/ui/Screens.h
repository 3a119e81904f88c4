#pragma once
// Monitor queries for placement: the work area (screen without panels and docks) of the
// monitor nearest to a point.
#include "base/Placement.h"

ScreenRect WorkAreaNearest(int x, int y);
ScreenRect PrimaryWorkArea();
