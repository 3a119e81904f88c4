#pragma once
// When the help pane loads the current page. A floating pane loads on every request, since it
// may have been moved to show the help of a new place; a docked pane only when the page differs
// from the one it shows, or the help it is in differs (another language has a help of its own).
// Nothing loads while a print job or a popup list holds the focus elsewhere, and the one-shot
// skip swallows a single request.
#include <string>

#include "help/HelpHost.h"

class PaneLoadRule {
public:
    // Whether this request loads the current page of the help `helpFile`; a load also makes it
    // the main window's page unless the memory channel window is the active window.
    bool Request(HelpState& state, const std::string& helpFile, bool printing, bool docked,
                 bool channelWindowActive);
    // The pane ended on `page` (after a load or a link): it becomes the current page and the
    // page shown, so that a cell of the page the link left brings that page back.
    void Shown(HelpState& state, const std::string& page);

    const std::string& PageShown() const { return shown_; }

private:
    std::string shown_;
    std::string shownFile_;
    bool dockedAtLastLoad_ = false;
};
