#pragma once
// Which family gives a cell identifier its behaviour. Each family adds its cells in its own file
// through one registration function (listed in CellFamilies.cpp); the handler looks identifiers
// up here and never names a family itself.
#include <array>
#include <cstdint>
#include <initializer_list>

#include "cells/CellIds.h"

struct CellRequest;

// Works out the cell's text and marks and acts on the request's key, command or input.
using CellBehaviour = void (*)(CellRequest& request);

class CellBehaviours {
public:
    // Two families claiming one identifier is a wiring error: fatal.
    void Add(std::uint32_t cell, CellBehaviour behaviour);
    void Add(std::initializer_list<std::uint32_t> cells, CellBehaviour behaviour);
    // nullptr for identifiers that no family handles, including those outside the table.
    CellBehaviour Find(std::uint32_t cell) const;

private:
    std::array<CellBehaviour, CellCount> table_{};
};
