#pragma once
// Resolves the category and cell names of the overlays to their numbers and back. An unknown
// name is a configuration error and stops the program, naming the name.
#include <cstdint>
#include <string>

#include "cells/CellIds.h"

// The empty name gives CategoryNone; a name not in the list is a fatal stop.
std::uint32_t CategoryOfName(const std::string& name);
// The empty name gives CellNone; a name not in the list is a fatal stop.
std::uint32_t CellOfName(const std::string& name);
// The name of cell 0 to 1595, the empty text for any other number.
std::string NameOfCell(std::int64_t number);
