#pragma once
// The events that open, show and hide the memory channel window and the help pane, as the page
// that opens and the View commands ask for them; the windows of the main controller answer
// them. The view settings ("MCH View", "PHelp View") and the opened flags live in the settings.
#include "core/PaneLayout.h"

class cmcEvMan;
class indEnviron;

// A page was opened: the page flags follow it; a pane whose view is on opens the first time
// (the help pane only when it docks), and each pane is shown or hidden for the page.
void PostPagePaneEvents(indEnviron& settings, cmcEvMan& events, PageKind page);

// View > Channel window: the view toggles and the window opens or closes.
void ToggleChannelView(indEnviron& settings, cmcEvMan& events);
// View > Help pane: the view toggles and the pane opens or closes. Opening a pane that exists
// does nothing.
void ToggleHelpView(indEnviron& settings, cmcEvMan& events);
// The channel window command of a channel's popup menu: the window shows, opened first when
// this run has not opened it yet.
void ShowChannelView(indEnviron& settings, cmcEvMan& events);
