#pragma once
// Runs cells from outside a sheet (the tree, sheet titles, the check pages); it also serves as
// the handler context of such calls. It keeps no state.
#include <cstdint>
#include <string>

class cmcCellObj;
struct cmcCellCapsule;

struct CellMarkPair {
    bool mismatch = false;    // first mark: inconsistent with another setting
    bool outOfRange = false;  // second mark: a value outside its valid range
};

class indActiveCell {
public:
    // The handler's result for the cell with this key, without redraw notification.
    std::int32_t RunCell(cmcCellObj& cell, std::int32_t key);
    // The text the cell answers with this key.
    std::string CellText(cmcCellObj& cell, std::int32_t key);
    // The marks of the cell (category, identifier, index) on the index's bank, without painting.
    CellMarkPair CellMarks(std::uint32_t category, std::uint32_t cell, std::int32_t index);

private:
    // A request holding only the cell and the key (and what the capsule already holds).
    std::int32_t Run(cmcCellCapsule& capsule, cmcCellObj& cell, std::int32_t key);
};
