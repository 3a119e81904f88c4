/*
 * Passes cell notifications to the windows through the event manager: status-bar texts in alert or
 * plain colours, and repaint requests for the memory channel views. The status functions say
 * nothing while a StatusLineMuted scope is alive or when no event manager is installed.
 * NotifyChannelViews acts only while the controller reports the channel window open, and chooses a
 * repaint by the kind of change and the cell's category.
 */
#include "model/CellEvents.h"

#include "base/Globals.h"
#include "base/cmcEvMan.h"
#include "cells/CellColors.h"
#include "cells/CellIds.h"
#include "cells/cmcCellObj.h"
#include "model/CellRequest.h"

namespace {

constexpr std::intptr_t AlertText = 0x00FFFF;        // clYellow
constexpr std::intptr_t AlertBackground = 0x000080;  // clMaroon

bool IsChannelWindowCategory(std::uint32_t category)
{
    return category == CT_Mch_Win || category == CT_Mch_Win_Pmr446;
}

} // namespace

// Without windows (the command-line tool), or while it is muted, there is no status line to tell.
void ShowStatusAlert(const std::string& text)
{
    if (cmcEvMan* events = StatusLineMuted::Now() ? nullptr : Globals::EvManIfInstalled())
        events->SendText(ev::StatusText, AlertText, AlertBackground, text);
}

void ShowStatusText(const std::string& text)
{
    if (cmcEvMan* events = StatusLineMuted::Now() ? nullptr : Globals::EvManIfInstalled())
        events->SendText(ev::StatusText, ColorWindowText, ColorBtnFace, text);
}

void NotifyChannelViews(CellRequest& request, ChannelChange change)
{
    if (!request.controller.ChannelWindowOpen())
        return;
    cmcEvMan& events = Globals::EvMan();
    // An attribute change sends two events, so the row is redrawn together with the rows before it
    // and after it.
    if (change == ChannelChange::Attribute) {
        events.Send(ev::RepaintIndexAndBefore, 0, request.index);
        events.Send(ev::RepaintIndexAndAfter, 0, request.index);
    } else if (IsChannelWindowCategory(request.cell.category)) {
        events.Send(ev::RepaintIndex, 0, request.index);
    } else {
        events.Send(ev::MchWindowRefresh);
    }
}
