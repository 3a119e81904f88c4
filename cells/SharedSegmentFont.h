#pragma once
// The segment font of the chosen language, read from "GI_PCG_Seg_Data". Texts share one font;
// the user-character editor reads its own, since it switches segments on and off.
#include <optional>

#include "cells/SegmentFont.h"

namespace SegmentFonts {
// Reads the font; a font that cannot be used is refused with a message and gives nothing.
std::optional<Segchar> ReadFromLanguage();
// The shared font, read at its first use; nullptr when it was refused (told once).
const Segchar* Shared();
// Forgets the shared font, so that the next use reads it again (another language).
void Forget();
} // namespace SegmentFonts
