#pragma once
// Opens the character editors for the cells: each window is placed next to the cell that opened
// it and hands its result back to that cell.
#include "model/CellServices.h"

class cmcGTex;

class CharacterEditorWindows final : public CharacterEditors {
public:
    // `store` gives the windows their texts and the character table.
    explicit CharacterEditorWindows(cmcGTex& store) : store_(store) {}

    void OpenSegmentText(cmcCellCapsule& capsule, const std::vector<std::uint8_t>& text, bool selectAll, int length,
                         const UserPatterns& user) override;
    // Shown modal: the rest of the program waits until it is closed.
    void OpenUserCharacter(cmcCellCapsule& capsule, std::uint16_t pattern) override;

private:
    cmcGTex& store_;
};
