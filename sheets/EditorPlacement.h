#pragma once
// Where the in-place editor lies over its cell: on the whole cell, or, when one text line is
// lower than the cell, one line high over the line the cell's text is painted on
// (CellTextTop), so that no part of the old text shows around the new.
#include "cells/CellLook.h"
#include "sheets/GridGeometry.h"

GridRect EditorBox(const GridRect& cell, int lineHeight, VAlign align, bool bottomLine);
