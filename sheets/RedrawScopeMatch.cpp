#include "sheets/RedrawScopeMatch.h"

#include <cstdlib>

#include "cells/CellIds.h"
#include "cells/cmcCellObj.h"
#include "model/cmcCellCapsule.h"

namespace {

// Beyond the cell itself, its category and its number, nothing selects a cell bound to no number.
constexpr int BoundOnly = RedrawScope::SameIndex | RedrawScope::Neighbours | RedrawScope::All |
                        RedrawScope::IndexAtOrAfter | RedrawScope::IndexAtOrBefore;
// The bits that compare indexes alone mean nothing for an acting cell of no category.
constexpr int IndexOnly = RedrawScope::SameIndex | RedrawScope::IndexAtOrAfter | RedrawScope::IndexAtOrBefore;

} // namespace

CellBinding CellBinding::Of(const cmcCellObj& cell) { return {cell.category, cell.cell, cell.argument}; }

bool ScopeSelects(int scope, const CellBinding& acting, const CellBinding& candidate)
{
    if (candidate.cell == CellNone)
        scope &= ~BoundOnly;
    if (acting.category == CategoryNone)
        scope &= ~IndexOnly;
    const bool sameCategory = candidate.category == acting.category;
    const bool sameCell = candidate.cell == acting.cell;
    const bool sameIndex = candidate.argument == acting.argument;
    const struct {
        int bit;
        bool selects;
    } sets[] = {
        {RedrawScope::Itself, sameCell && sameIndex},
        {RedrawScope::SameCategory, sameCategory},
        {RedrawScope::SameCell, sameCell},
        {RedrawScope::SameIndex, sameIndex},
        {RedrawScope::Neighbours, sameCategory && std::abs(candidate.argument - acting.argument) <= 1},
        {RedrawScope::All, true},
        {RedrawScope::IndexAtOrAfter, candidate.argument >= acting.argument},
        {RedrawScope::IndexAtOrBefore, candidate.argument <= acting.argument},
    };
    for (const auto& set : sets)
        if ((scope & set.bit) && set.selects)
            return true;
    return false;
}
