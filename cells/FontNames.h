#pragma once
// The names that the "Font=" attribute of a cell text uses for character sets, styles and
// pitches. Each lookup returns false for an unknown name, which the caller then ignores.
#include <cstdint>
#include <string_view>

#include "cells/cmcFont.h"

bool CharsetOfName(std::string_view name, std::uint8_t& charset);
bool StyleOfName(std::string_view name, std::uint8_t& style);
bool PitchOfName(std::string_view name, cmcFont::Pitch& pitch);
