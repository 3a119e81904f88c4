#pragma once
// The attribute part of a cell text: flag letters outside parentheses and attributes inside
// them ("$" model, "Color=", "Font=", "%" binding, "@" counter, "ImageIndex=", "PopupMenu=",
// "FlagN="), applied in the order written so that later ones override earlier ones.
#include <string_view>

#include "cells/CellCounters.h"

class cmcCellObj;

void ApplyAttributeText(cmcCellObj& cell, std::string_view text, CellCounters* counters);

// "Font=" fields: character set, face, colour, height, size, styles, pitch.
void ApplyFontAttribute(cmcCellObj& cell, std::string_view fields);
// "%" binding without the "%": [category "."] [cell] ["[" argument "]"] [":" argument text].
void ApplyBinding(cmcCellObj& cell, std::string_view binding, CellCounters* counters);
