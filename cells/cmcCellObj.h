#pragma once
// One parsed cell text: a sheet cell, a menu or popup-menu item, a toolbar button or a tree
// node. A cell text is a display text with attribute blocks in braces, for instance
// "+Edit...\t{(%CT_PopupMenu.CL_PMenu_Edit:Enter)}"; cells inherit from a model cell (the basic
// cell of their sheet, menu, toolbar or tree) and from "CellModel_" entries of the overlay.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cells/CellColors.h"
#include "cells/CellCounters.h"
#include "cells/CellIds.h"
#include "cells/CellLook.h"
#include "cells/cmcFont.h"

class cmcCellObj {
public:
    cmcCellObj();

    // Frees texts, font and popup menu and starts again from the model (or from the defaults,
    // keeping category and argument, when there is none).
    void Reset();

    // Takes the next cell off the front of a row text ("|" separates cells, "\|" does not) and
    // returns the rest of the row. With `countOnly` the cell is only reset, not parsed.
    // `counters` are the row counters of the text's owner, or nullptr when it has none.
    std::string_view ParseNext(std::string_view row, CellCounters* counters, const cmcCellObj* model,
                               bool countOnly = false);

    // The popup-menu key prefix of the cell or, when it has none, of the nearest model.
    std::string PopupMenuName() const;
    // The cell's font or, when it has none, the nearest model's; nullptr if no cell has one.
    const cmcFont* Font() const;
    // The cell's own font, made on first use as a copy of the inherited font (or a default).
    cmcFont& OwnFont();

    const cmcCellObj* model = nullptr; // not owned
    std::uint32_t category = CategoryNone;
    std::uint32_t cell = CellNone;
    std::int32_t argument = 0;
    std::string argumentText;          // after ":" in the binding; menu shortcut, tree page
    std::int32_t imageIndex = -1;
    CellLook look;
    std::uint32_t color = ColorWindow;
    std::optional<cmcFont> font;       // only when the cell's own text has "Font="
    std::string popupMenu;
    std::string displayText;
};
