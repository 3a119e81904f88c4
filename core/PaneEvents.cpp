#include "core/PaneEvents.h"

#include "base/EventNumbers.h"
#include "base/cmcEvMan.h"
#include "core/indEnviron.h"

namespace {

// Values of events 46 and 60.
constexpr std::intptr_t Open = 0;
constexpr std::intptr_t Close = 1;
// Values of event 56.
constexpr std::intptr_t HidePane = 0;
constexpr std::intptr_t ShowPane = 1;
// Values of event 66.
constexpr std::intptr_t HideHelp = 0;
constexpr std::intptr_t DockHelp = 1;

void OpenChannelWindow(indEnviron& settings, cmcEvMan& events)
{
    events.Post(ev::MchWindowOpenClose, 0, Open);
    settings.mchWindowOpened = true;
}

} // namespace

void PostPagePaneEvents(indEnviron& settings, cmcEvMan& events, PageKind page)
{
    settings.contentPageShowing = page != PageKind::Top;
    settings.bankPageShowing = page == PageKind::Bank;
    if (!settings.helpPaneOpened && settings.pHelpView != 0 && settings.pHelpFloatingCheck == 0) {
        events.Post(ev::HelpPaneOpenClose, 0, Open);
        settings.helpPaneOpened = true;
    }
    const bool helpShows = settings.contentPageShowing && settings.helpPaneOpened;
    events.Post(ev::HelpPaneState, 0, helpShows ? DockHelp : HideHelp);
    if (settings.mchView != 0 && !settings.mchWindowOpened)
        OpenChannelWindow(settings, events);
    const bool channelsShow = settings.bankPageShowing && settings.mchWindowOpened;
    events.Post(ev::MchPaneShowHide, 0, channelsShow ? ShowPane : HidePane);
}

void ToggleChannelView(indEnviron& settings, cmcEvMan& events)
{
    settings.mchView = settings.mchView != 0 ? 0 : 1;
    events.Send(ev::SettingsChanged);
    if (settings.mchView == 0) {
        events.Post(ev::MchWindowOpenClose, 0, Close);
        settings.mchWindowOpened = false;
        return;
    }
    OpenChannelWindow(settings, events);
    if (settings.bankPageShowing)
        events.Post(ev::MchPaneShowHide, 0, ShowPane);
}

void ToggleHelpView(indEnviron& settings, cmcEvMan& events)
{
    settings.pHelpView = settings.pHelpView != 0 ? 0 : 1;
    if (settings.pHelpView == 0) {
        events.Send(ev::HelpPaneClose);
    } else {
        events.Post(ev::HelpPaneOpenClose, 0, Open);
        settings.helpPaneOpened = true;
    }
    // The panes beside the page follow the view, the menu its check mark.
    events.Send(ev::SettingsChanged);
}

void ShowChannelView(indEnviron& settings, cmcEvMan& events)
{
    if (!settings.mchWindowOpened) {
        settings.mchView = 1;
        events.Send(ev::SettingsChanged);
        OpenChannelWindow(settings, events);
    }
    events.Post(ev::MchPaneShowHide, 0, ShowPane);
}
