#pragma once
// Where the in-place editor lies over its cell: on the whole cell, or, when one text line is
// lower than the cell, one line high at the cell's top, middle or bottom (one pixel above the
// bottom edge) after the cell's vertical alignment.
#include "cells/CellLook.h"
#include "sheets/GridGeometry.h"

GridRect EditorBox(const GridRect& cell, int lineHeight, VAlign align);
