#pragma once
// The buttons of a toolbar as the overlay describes them. Every body line is a cell text with
// the basic cell as model: a display text of "-" is a gap between buttons, "/" starts a new row
// of buttons, anything else is a button showing the cell's image with the display text as hint.
#include <memory>
#include <string>
#include <vector>

class cmcCellObj;
class cmcGTex;

enum class ToolKind { Button, Separator, RowBreak };

struct ToolEntry {
    ToolKind kind = ToolKind::Button;
    std::unique_ptr<cmcCellObj> cell; // buttons only
};

struct ToolbarLayout {
    ToolbarLayout();
    ~ToolbarLayout();
    ToolbarLayout(ToolbarLayout&&) noexcept;
    ToolbarLayout& operator=(ToolbarLayout&&) noexcept;

    std::unique_ptr<cmcCellObj> basicCell; // model of the buttons' cells
    std::vector<ToolEntry> entries;        // in line order
};

ToolbarLayout ReadToolbarLayout(cmcGTex& store, const std::string& prefix);
