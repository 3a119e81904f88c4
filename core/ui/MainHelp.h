#pragma once
// The main controller's side of the help: it owns the help access, answers what the help asks
// of the controller (the help view, the floating size, the sheet's focus, the channel window),
// opens the help pane in the main window's help frame (event 60) and shows, docks or hides it
// for the page (event 66). Closing the frame turns the help view off; a frame the user floated
// docks again when the pane opens next, unless the settings want it floating. When the memory
// channel window goes (event 1 with its pane), the help returns to the main window's page.
#include <QMetaObject>
#include <functional>

#include "help/HelpHost.h"
#include "help/ui/cuiHtmlHelp.h"

class MainChannelWindow;
class MainPanes;
class indEnviron;
struct cmcEvent;

class MainHelp final : public HelpHost {
public:
    // `focusSheet` gives the keyboard to the page showing. A frame that is to float floats
    // from the start, hidden until a pane opens in it.
    MainHelp(indEnviron& settings, MainPanes& panes, const MainChannelWindow& channels,
             std::function<void()> focusSheet, std::function<std::string()> showingSheet);
    ~MainHelp() override;
    MainHelp(const MainHelp&) = delete;
    MainHelp& operator=(const MainHelp&) = delete;

    cuiHtmlHelp& Access() { return access_; }

    bool ChannelWindowActive() const override;
    void TurnHelpViewOn() override;
    PaneSize FloatingSize() const override;
    void RememberFloatingSize(PaneSize size) override;
    void FocusSheetArea() override;
    bool ShowsContextHelpInPane() const override { return true; }
    std::string ShowingSheet() const override { return showingSheet_(); }

private:
    static void OnEvent(void* context, const cmcEvent& event);
    void OpenPane();
    void ClosedByUser();
    void ChannelWindowGone();

    indEnviron& settings_;
    MainPanes& panes_;
    const MainChannelWindow& channels_;
    std::function<void()> focusSheet_;
    std::function<std::string()> showingSheet_;
    cuiHtmlHelp access_;
    QMetaObject::Connection closed_;
};
