/*
 * Holds one behaviour routine per cell id in a fixed table indexed by the id. Registering an id
 * out of range, a null routine, or a second routine for the same cell stops the program. Lookups
 * past the table return null.
 */
#include "model/CellBehaviours.h"

#include <string>

#include "base/MessageBox.h"
#include "cells/CellNames.h"

void CellBehaviours::Add(std::uint32_t cell, CellBehaviour behaviour)
{
    if (cell >= CellCount || !behaviour)
        FatalStop("Cannot give a behaviour to cell " + std::to_string(cell) + ".");
    if (table_[cell])
        FatalStop("Cell " + NameOfCell(cell) + " has two behaviours.");
    table_[cell] = behaviour;
}

void CellBehaviours::Add(std::initializer_list<std::uint32_t> cells, CellBehaviour behaviour)
{
    for (const auto cell : cells)
        Add(cell, behaviour);
}

CellBehaviour CellBehaviours::Find(std::uint32_t cell) const
{
    return cell < CellCount ? table_[cell] : nullptr;
}
