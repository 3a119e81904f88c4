/*
 * Keeps one popup menu for a sheet's focused cell and rebuilds it only when the cell's popup-menu
 * key changes. The constructor registers OnEvent with the global event manager, and the destructor
 * unregisters it before removing the built menu. FocusedCellChanged and FocusLost decide when the
 * cuiMenu builder is rebuilt or dropped, and each sends events so that the Edit-menu mirror
 * follows. Choose passes a chosen item to the host as a command for its focused cell.
 */
#include "sheets/ui/cuiCellPopupMenu.h"

#include "base/Globals.h"
#include "base/cmcEvMan.h"
#include "cells/cmcCellObj.h"
#include "sheets/FocusedCellQuery.h"
#include "sheets/ui/cuiMenu.h"

cuiCellPopupMenu::cuiCellPopupMenu(QWidget* parent, PopupMenuHost& host, cmcGTex& store)
    : host_(host), store_(store), menu_(new QMenu(parent))
{
    Globals::EvMan().AddListener(&cuiCellPopupMenu::OnEvent, this);
}

cuiCellPopupMenu::~cuiCellPopupMenu()
{
    Globals::EvMan().RemoveListener(&cuiCellPopupMenu::OnEvent, this);
    Remove();
    // menu_ is a QPointer, so data() is null once the grid has deleted the menu, and deleting null
    // does nothing.
    delete menu_.data();
}

void cuiCellPopupMenu::OnEvent(void* context, const cmcEvent& event)
{
    auto& popup = *static_cast<cuiCellPopupMenu*>(context);
    if (event.code != ev::RequestCurrentCell)
        return;
    // Without an owner the question is for the focused sheet; with one, for the sheet whose
    // popup menu that is.
    const bool mine = event.object == 0 ? popup.focused_ : event.object == EvArg(popup.Owner());
    const cmcCellObj* cell = popup.host_.FocusedCell();
    if (mine && cell)
        AnswerFocusedCell(Globals::EvMan(), *cell, popup.host_.Bank());
}

void cuiCellPopupMenu::Choose(void* data, cmcCellObj& cell)
{
    // The chosen item's cell number is the command passed to the host.
    static_cast<cuiCellPopupMenu*>(data)->host_.ActOnFocusedCell(static_cast<std::int32_t>(cell.cell));
}

void cuiCellPopupMenu::FocusedCellChanged(bool gainedFocus)
{
    focused_ = true;
    const cmcCellObj* cell = host_.FocusedCell();
    const std::string key = cell ? cell->PopupMenuName() : std::string();
    // Gaining the focus on a cell without a key drops the old menu; moving within the grid to such
    // a cell keeps it.
    if (key.empty() && !gainedFocus)
        return; // the menu of the last cell with one stays
    // The same key with a builder already present needs no work. The same key after Remove, with
    // no builder, is built again.
    if (!key.empty() && builder_ && key == key_)
        return; // built already

    // The old builder goes before key_ changes; with an empty key nothing new is built, which
    // leaves no menu.
    Remove();
    key_ = key;
    cmcEvMan& events = Globals::EvMan();
    if (!key_.empty()) {
        const MenuClick choose{&cuiCellPopupMenu::Choose, this};
        builder_ = std::make_unique<cuiMenu>(Owner(), menu_.data(), store_, key_, choose);
        builder_->Build();
        events.SendText(ev::FillMenuItem, EvArg(builder_.get()), CL_Menu_Edit_Top, key_);
    }
    events.Send(ev::RefreshMenu);
}

void cuiCellPopupMenu::FocusLost()
{
    focused_ = false;
    Remove();
    key_.clear();
    Globals::EvMan().Send(ev::RefreshMenu);
}

void cuiCellPopupMenu::Show(const QPoint& globalPosition)
{
    if (builder_)
        builder_->Popup(globalPosition);
}

void cuiCellPopupMenu::Remove()
{
    builder_.reset();
    Globals::EvMan().Send(ev::RefreshMenuItem, 0, CL_Menu_Edit_Top);
}
