/*
 * A PopupLists that opens nothing and records each request's item cell, value and list key for
 * tests to compare.
 */
#pragma once
// Popup lists that only record what the cells asked to show.
#include <cstdint>
#include <string>
#include <vector>

#include "model/CellServices.h"
#include "model/cmcCellCapsule.h"

class RecordingLists final : public PopupLists {
public:
    int OpenList(cmcCellCapsule&, std::uint32_t itemCell, std::int32_t value, const std::string& listKey) override
    {
        calls.push_back({itemCell, value, listKey});
        // Every request reports RedrawSheet, whatever it asked for.
        return CellResult::RedrawSheet;
    }
    struct Call {
        std::uint32_t itemCell;
        std::int32_t value;
        std::string listKey;
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;
};
