#pragma once
// Cells that show nothing and do nothing: placeholders of the overlays, the aliases beyond the
// first (whose rows repeat the first alias's cells), and the maintenance sweeps.
#include <cstdint>

bool IsInertCell(std::uint32_t cell);
