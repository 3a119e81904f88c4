/*
 * Keeps the pane flags in the settings and posts pane events for opened pages and the View
 * commands. Each pane gets an open event only while its opened flag is false; the flag is then
 * set, and later calls post only show or hide. The help pane shows on content pages once opened;
 * the channel window shows on bank pages once opened.
 */
#include "core/PaneEvents.h"

#include "base/EventNumbers.h"
#include "base/cmcEvMan.h"
#include "core/indEnviron.h"

namespace {

void OpenChannelWindow(indEnviron& settings, cmcEvMan& events)
{
    events.Post(ev::MchWindowOpenClose, 0, ev::PaneOpen);
    settings.mchWindowOpened = true;
}

} // namespace

void PostPagePaneEvents(indEnviron& settings, cmcEvMan& events, PageKind page)
{
    settings.contentPageShowing = page != PageKind::Top;
    settings.bankPageShowing = page == PageKind::Bank;
    // The help pane opens here at most once, and only when its view is on and it is not floating.
    if (!settings.helpPaneOpened && settings.pHelpView != 0 && settings.pHelpFloatingCheck == 0) {
        events.Post(ev::HelpPaneOpenClose, 0, ev::PaneOpen);
        settings.helpPaneOpened = true;
    }
    const bool helpShows = settings.contentPageShowing && settings.helpPaneOpened;
    events.Post(ev::HelpPaneState, 0, helpShows ? ev::HelpPaneDocked : ev::PaneHidden);
    // A channel view switched on in the settings opens the window the first time any page opens.
    if (settings.mchView != 0 && !settings.mchWindowOpened)
        OpenChannelWindow(settings, events);
    const bool channelsShow = settings.bankPageShowing && settings.mchWindowOpened;
    events.Post(ev::MchPaneShowHide, 0, channelsShow ? ev::PaneShown : ev::PaneHidden);
}

void ToggleChannelView(indEnviron& settings, cmcEvMan& events)
{
    settings.mchView = settings.mchView != 0 ? 0 : 1;
    // Settings listeners hear of the change before the window's open or close event is posted.
    events.Send(ev::SettingsChanged);
    if (settings.mchView == 0) {
        events.Post(ev::MchWindowOpenClose, 0, ev::PaneClose);
        settings.mchWindowOpened = false;
        return;
    }
    OpenChannelWindow(settings, events);
    // Off a bank page, the window stays hidden until PostPagePaneEvents shows it on the next bank
    // page.
    if (settings.bankPageShowing)
        events.Post(ev::MchPaneShowHide, 0, ev::PaneShown);
}

void ToggleHelpView(indEnviron& settings, cmcEvMan& events)
{
    settings.pHelpView = settings.pHelpView != 0 ? 0 : 1;
    if (settings.pHelpView == 0) {
        events.Send(ev::HelpPaneClose);
    } else {
        events.Post(ev::HelpPaneOpenClose, 0, ev::PaneOpen);
        settings.helpPaneOpened = true;
    }
    // The panes beside the page follow the view, the menu its check mark.
    events.Send(ev::SettingsChanged);
}

void ShowChannelView(indEnviron& settings, cmcEvMan& events)
{
    // A window already opened is only shown; the view setting is left as it is.
    if (!settings.mchWindowOpened) {
        settings.mchView = 1;
        events.Send(ev::SettingsChanged);
        OpenChannelWindow(settings, events);
    }
    events.Post(ev::MchPaneShowHide, 0, ev::PaneShown);
}
