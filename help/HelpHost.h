#pragma once
// What the help shares with the main controller and the settings. The help access owns the
// state; the controller installs a host that answers from its windows and settings.
#include <string>

#include "base/Placement.h"

struct HelpState {
    // Pages relative to the help folder, with an optional anchor; empty when the current cell
    // has no page.
    std::string currentPage;
    std::string mainWindowPage; // the page of the main window's cell while another window asks
    ScreenPoint floatingPosition; // where a floating pane goes for context help; 0, 0 until known
    bool skipNextLoad = false;    // one load request is ignored
};

struct PaneSize {
    int width = 0; // 0 until known
    int height = 0;
};

class HelpHost {
public:
    virtual ~HelpHost() = default;
    // While the memory channel window is the active window its pages do not become the main
    // window's page.
    virtual bool ChannelWindowActive() const = 0;
    // Context help turns the help view ("PHelp View") on.
    virtual void TurnHelpViewOn() = 0;
    // The floating pane's size, kept in the settings.
    virtual PaneSize FloatingSize() const = 0;
    virtual void RememberFloatingSize(PaneSize size) = 0;
    // Gives the keyboard focus to the sheet of the main window.
    virtual void FocusSheetArea() = 0;
    // Whether a help pane shows context help; without one the help window shows it.
    virtual bool ShowsContextHelpInPane() const { return false; }
    // The sheet name of the page showing in the main window; empty when none shows.
    virtual std::string ShowingSheet() const { return {}; }
};
