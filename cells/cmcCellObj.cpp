/*
 * Parses one cell of a row text into a cmcCellObj and resolves what a cell inherits through its
 * chain of model cells. ParseNext sets the model first, cuts the cell off at the first unescaped
 * bar and resets the object from the model. It then splits the braces into attribute text and
 * display text, applies the attributes, and replaces the display text only when the parsed one is
 * not empty. Reset never copies the font or the popup menu: Font and PopupMenuName walk the model
 * pointers, and OwnFont copies the inherited font on first write.
 */
#include "cells/cmcCellObj.h"

#include "cells/CellAttributes.h"
#include "cells/CellDisplayText.h"
#include "cells/CellTextScan.h"

namespace {

// Characters between "{" and the next "}" are attributes, the others display text; several
// blocks concatenate and braces cannot be escaped.
void SplitBraces(std::string_view text, std::string& attributes, std::string& display)
{
    // Example: "ab{x}c{y}" gives the attributes "xy" and the display text "abc". A "{" inside
    // braces and a "}" outside them are kept as ordinary characters.
    bool inBraces = false;
    for (char c : text) {
        if (!inBraces && c == '{')
            inBraces = true;
        else if (inBraces && c == '}')
            inBraces = false;
        else
            (inBraces ? attributes : display) += c;
    }
}

} // namespace

cmcCellObj::cmcCellObj() { Reset(); }

void cmcCellObj::Reset()
{
    argumentText.clear();
    displayText.clear();
    font.reset();
    popupMenu.clear();
    cell = CellNone;
    imageIndex = -1;
    look = CellLook();
    color = ColorWindow;
    // Without a model, category and argument keep whatever they held before; only a model
    // overwrites them.
    if (!model)
        return;
    // Font and popup menu stay absent: they are found through the model when needed.
    category = model->category;
    cell = model->cell;
    argument = model->argument;
    imageIndex = model->imageIndex;
    look = model->look;
    color = model->color;
    argumentText = model->argumentText;
    displayText = model->displayText;
}

std::string_view cmcCellObj::ParseNext(std::string_view row, CellCounters* counters,
                                       const cmcCellObj* modelCell, bool countOnly)
{
    // The model is set before Reset, because Reset copies from it.
    model = modelCell == this ? nullptr : modelCell; // a cell cannot inherit from itself
    const std::size_t bar = FindUnescaped(row, '|');
    const std::string_view text = row.substr(0, bar);
    // With no bar, the whole row is this cell and the rest is empty.
    const std::string_view rest = bar == std::string_view::npos ? std::string_view() : row.substr(bar + 1);

    Reset();
    if (countOnly)
        return rest;

    std::string attributes, display;
    SplitBraces(text, attributes, display);
    ApplyAttributeText(*this, attributes, counters);
    // An empty parsed display text leaves the display text copied from the model in place.
    if (std::string shown = DisplayTextOf(display, counters); !shown.empty())
        displayText = std::move(shown);
    return rest;
}

std::string cmcCellObj::PopupMenuName() const
{
    for (const cmcCellObj* c = this; c; c = c->model)
        if (!c->popupMenu.empty())
            return c->popupMenu;
    return {};
}

const cmcFont* cmcCellObj::Font() const
{
    for (const cmcCellObj* c = this; c; c = c->model)
        if (c->font)
            return &*c->font;
    return nullptr;
}

cmcFont& cmcCellObj::OwnFont()
{
    if (!font) {
        const cmcFont* inherited = model ? model->Font() : nullptr;
        // The copy is taken once, so later changes to the model's font do not reach this cell.
        font = inherited ? *inherited : cmcFont();
    }
    return *font;
}
