/*
 * Connects the help pane to the main window's events and settings. Construction floats and hides
 * the frame when the settings do not dock it, watches the frame's close signal and registers an
 * event listener. Destruction undoes both and deletes the pane. Opening makes the pane only once,
 * inside the frame. A user close turns the help view off, and the channel pane's owner closing
 * sends the help back to the main window's page.
 */
#include "core/ui/MainHelp.h"

#include "base/EventNumbers.h"
#include "base/Globals.h"
#include "base/cmcEvMan.h"
#include "core/indEnviron.h"
#include "core/ui/MainChannelWindow.h"
#include "core/ui/MainPanes.h"
#include "help/ui/iuiWinPopupHelp.h"
#include "sheets/ui/cuiDockPane.h"

namespace {

// Event 66 asks for these, by its value (hidden, docked, shown).
constexpr ev::Code PaneStates[] = {ev::HelpPaneHide, ev::HelpPaneDock, ev::HelpPaneShow};
// PaneStates is indexed by the event's value, so these values must stay 0, 1 and 2 in this order.
static_assert(ev::PaneHidden == 0 && ev::HelpPaneDocked == 1 && ev::HelpPaneShown == 2);

} // namespace

MainHelp::MainHelp(indEnviron& settings, MainPanes& panes, const MainChannelWindow& channels,
                   std::function<void()> focusSheet, std::function<std::string()> showingSheet)
    : settings_(settings), panes_(panes), channels_(channels), focusSheet_(std::move(focusSheet)),
      showingSheet_(std::move(showingSheet)), access_(*this)
{
    if (!settings_.pHelpDocks) {
        panes_.SetFloating(panes_.HelpPane(), true);
        panes_.HelpPane()->hide();
    }
    closed_ = QObject::connect(&panes_, &MainPanes::helpPaneClosed, [this] { ClosedByUser(); });
    Globals::EvMan().AddListener(&MainHelp::OnEvent, this);
}

MainHelp::~MainHelp()
{
    Globals::EvMan().RemoveListener(&MainHelp::OnEvent, this);
    QObject::disconnect(closed_);
    // The pane refers to the help access.
    delete access_.Pane();
}

bool MainHelp::ChannelWindowActive() const { return channels_.IsActive(); }

void MainHelp::TurnHelpViewOn()
{
    settings_.pHelpView = 1;
    Globals::EvMan().Send(ev::SettingsChanged);
}

PaneSize MainHelp::FloatingSize() const { return {settings_.floatPHelpWinWidth, settings_.floatPHelpWinHeight}; }

void MainHelp::RememberFloatingSize(PaneSize size)
{
    settings_.floatPHelpWinWidth = size.width;
    settings_.floatPHelpWinHeight = size.height;
}

void MainHelp::FocusSheetArea() { focusSheet_(); }

void MainHelp::OnEvent(void* context, const cmcEvent& event)
{
    auto* self = static_cast<MainHelp*>(context);
    if (event.code == ev::HelpPaneOpenClose) {
        if (event.value == ev::PaneOpen)
            self->OpenPane();
        else
            Globals::EvMan().Send(ev::HelpPaneClose);
    } else if (event.code == ev::HelpPaneState && event.value >= 0 && event.value < std::ssize(PaneStates)) {
        // A value of 1, for instance, sends HelpPaneDock. The bounds check above keeps any other
        // value from indexing past the array.
        Globals::EvMan().Send(PaneStates[event.value]);
    } else if (event.code == ev::OwnerClosing &&
               event.value == reinterpret_cast<std::intptr_t>(self->panes_.ChannelPane())) {
        // The event's value carries the closing owner's address, and only the channel pane's own
        // address is acted on.
        self->ChannelWindowGone();
    }
}

// The memory channel window went: the help is the main window's again, and the pane shows it.
void MainHelp::ChannelWindowGone()
{
    HelpState& state = access_.State();
    state.currentPage = state.mainWindowPage;
    // Without a pane, only the state changes and no load is sent.
    if (access_.Pane())
        Globals::EvMan().Send(ev::HelpPaneLoad);
}

// The pane goes into the help frame; floating, the frame goes where the help was placed last.
void MainHelp::OpenPane()
{
    settings_.helpPaneOpened = true;
    // An already open pane is kept; only the setting is recorded for it.
    if (access_.Pane())
        return;
    cuiDockPane& frame = *panes_.HelpPane();
    panes_.SetFloating(&frame, !settings_.pHelpDocks);
    auto* pane = new iuiWinPopupHelp(access_, access_.State().floatingPosition, &frame);
    frame.SetContent(pane);
    // Only a floating frame is placed and shown here; a docked frame's visibility is left to the
    // pane layout.
    if (frame.IsFloating()) {
        pane->PlaceFloating(access_.State().floatingPosition);
        frame.show();
    }
    Globals::EvMan().Send(ev::SettingsChanged);
}

void MainHelp::ClosedByUser()
{
    // The setting is cleared before the close and SettingsChanged events go out, so their
    // listeners already see the help view off.
    settings_.pHelpView = 0;
    Globals::EvMan().Send(ev::HelpPaneClose);
    Globals::EvMan().Send(ev::SettingsChanged);
}
