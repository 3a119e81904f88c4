/*
 * Creates the two character editor windows for a cell. Each window is parented to the top-level
 * window of the grid that shows the cell and moved next to the cell on screen. The cell rectangle
 * is in viewport coordinates and is mapped to global coordinates before placement.
 */
#include "charedit/ui/CharacterEditorWindows.h"

#include "base/Placement.h"
#include "cells/SharedSegmentFont.h"
#include "charedit/ui/cuiFSegText.h"
#include "charedit/ui/cuiSegEdit.h"
#include "platform/ui/Screens.h"
#include "sheets/ui/cuiGrid.h"

namespace {

// The widget showing the cell: the grid's cells are drawn on its viewport.
QWidget* CellSurface(const cmcCellCapsule& capsule)
{
    return capsule.grid ? capsule.grid->viewport() : nullptr;
}

void PlaceAtCell(QWidget& window, const cmcCellCapsule& capsule)
{
    QWidget* surface = CellSurface(capsule);
    // Without a grid or a rectangle, the window stays wherever the platform puts it.
    if (!surface || !capsule.rect)
        return;
    const QPoint topLeft = surface->mapToGlobal(QPoint(capsule.rect->left, capsule.rect->top));
    const QPoint bottomRight = surface->mapToGlobal(QPoint(capsule.rect->right, capsule.rect->bottom));
    const ScreenRect cell{topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y()};
    // The size is read from frameGeometry, so the window needs its final size first;
    // OpenUserCharacter calls adjustSize before placing.
    const QSize size = window.frameGeometry().size();
    const ScreenPoint at = PlaceNextToCell(cell, size.width(), size.height(), WorkAreaNearest(cell.left, cell.top));
    window.move(at.x, at.y);
}

} // namespace

void CharacterEditorWindows::OpenSegmentText(cmcCellCapsule& capsule, const std::vector<std::uint8_t>& text,
                                             bool selectAll, int length, const UserPatterns& user)
{
    QWidget* surface = CellSurface(capsule);
    // The window sets WA_DeleteOnClose and so deletes itself when closed; the pointer is not kept
    // here.
    auto* window = new cuiFSegText(surface ? surface->window() : nullptr, capsule, store_, text, selectAll, length, user);
    PlaceAtCell(*window, capsule);
    window->show();
    window->activateWindow();
}

void CharacterEditorWindows::OpenUserCharacter(cmcCellCapsule& capsule, std::uint16_t pattern)
{
    std::optional<Segchar> font = SegmentFonts::ReadFromLanguage();
    // Without a segment font from the language, no editor opens and the cell gets no result.
    if (!font)
        return;
    QWidget* surface = CellSurface(capsule);
    auto* editor = new cuiSegEdit(surface ? surface->window() : nullptr, capsule, std::move(*font), pattern);
    editor->adjustSize();
    PlaceAtCell(*editor, capsule);
    editor->setModal(true);
    editor->show();
}
