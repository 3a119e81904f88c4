#pragma once
// Cells that have a behaviour family but no known place in the memory image. A made-up place
// would be written to a radio with a meaning nobody knows, so these cells only say that their
// value is not available: "----" in silver, keys and input change nothing.
#include <cstdint>
#include <span>

struct CellRequest;

bool IsUnplacedCell(std::uint32_t cell);

// Every unplaced identifier, in ascending order.
std::span<const std::uint32_t> UnplacedCells();

// Shows the not-available text; a printable key raises the edit-restricted status line.
void ShowUnplacedCell(CellRequest& request);
