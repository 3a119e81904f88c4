#pragma once
// Which cells a redraw scope from the cell handler selects, compared with the cell that acted:
// the scope's bits (model/cmcCellCapsule.h, RedrawScope) each select a set, and a cell is
// repainted when any set holds it.
#include <cstdint>

class cmcCellObj;

struct CellBinding {
    std::uint32_t category = 0;
    std::uint32_t cell = 0;
    std::int32_t argument = 0;

    static CellBinding Of(const cmcCellObj& cell);
};

bool ScopeSelects(int scope, const CellBinding& acting, const CellBinding& candidate);
