/*
 * Listens on the global event manager from construction to destruction and turns requests for the
 * memory channel window into actions. An open request goes through the hook, on the bank and
 * channel focused in the shown page. Other requests are re-sent as the separate events the window
 * answers. Without a hook, an open request turns the channel view settings back off, reports the
 * window as unconnected and announces the settings change.
 */
#include "core/ui/MainChannelWindow.h"

#include <utility>

#include "base/EventNumbers.h"
#include "base/Globals.h"
#include "base/cmcEvMan.h"
#include "cells/CellIds.h"
#include "cells/cmcCellObj.h"
#include "core/indEnviron.h"
#include "model/CellServices.h"
#include "sheets/ui/ChannelWindowHook.h"
#include "sheets/ui/cuiSheet.h"

namespace {

bool IsChannelRow(const cmcCellObj& cell) { return cell.category == CT_Mch || cell.category == CT_Mch_Pmr446; }

} // namespace

MainChannelWindow::MainChannelWindow(indEnviron& settings, cuiDockPane& pane, ShownPage shownPage)
    : settings_(settings), pane_(pane), shownPage_(std::move(shownPage))
{
    Globals::EvMan().AddListener(&MainChannelWindow::OnEvent, this);
}

MainChannelWindow::~MainChannelWindow() { Globals::EvMan().RemoveListener(&MainChannelWindow::OnEvent, this); }

bool MainChannelWindow::IsOpen() const { return hook_ && hook_->IsOpen(); }

bool MainChannelWindow::IsActive() const { return hook_ && hook_->IsActive(); }

void MainChannelWindow::OnEvent(void* context, const cmcEvent& event)
{
    // The listener was registered with `this` as its context, so the cast recovers this object.
    auto* self = static_cast<MainChannelWindow*>(context);
    switch (event.code) {
    case ev::MchWindowOpenClose:
        if (event.value == ev::PaneOpen)
            self->Open();
        else
            Globals::EvMan().Send(ev::MchWindowClose);
        break;
    case ev::MchPaneShowHide:
        // A single show/hide event is split by its value into one of two separate events.
        Globals::EvMan().Send(event.value == ev::PaneShown ? ev::MchPaneShow : ev::MchPaneHide);
        break;
    default:
        break;
    }
}

// On the channel focused in a bank page, else on the first channel.
void MainChannelWindow::Open()
{
    if (!hook_) {
        settings_.mchView = 0;
        settings_.mchWindowOpened = false;
        Cells::ReportUnconnected(Unconnected::ChannelWindow);
        Globals::EvMan().Send(ev::SettingsChanged);
        return;
    }
    int bank = 0;
    int row = 0;
    // Asked of the page itself: the View command and the toolbar have no popup menu to answer.
    const cuiSheet* page = shownPage_();
    if (const cmcCellObj* cell = page ? page->FocusedCell() : nullptr; cell && IsChannelRow(*cell)) {
        bank = page->Bank();
        // The cell's argument is passed as the row. With no page, no focus or a focused cell that
        // is not a channel row, the window opens on bank 0, row 0.
        row = cell->argument;
    }
    hook_->Open(pane_, bank, row);
}
