#pragma once
// The hooks with which the controller accepts a clone file of this radio family.
#include <cstdint>

// The model check of a clone file: false with error icf::ModelDiffers or icf::ExtraDiffers when
// the codes are not this family's.
bool CheckFileModel(int32_t modelCode, int32_t extraCode, int& error);

// The map revisions this program reads: below 8, also -1 for a file without one.
bool AcceptMapRevision(int32_t revision);
