#pragma once
// The memory channel window as the main window sees it. The window lives in its own files; the
// main window opens it in its channel pane when asked to (event 46) and asks whether it is open
// and whether it is the active window. Once open, the window answers events 47 (close), 57
// (show in the pane), 58 (hide) and 59 (undock) itself, and clears the settings'
// mchWindowOpened flag when it goes.
class cuiDockPane;

class ChannelWindowHook {
public:
    virtual ~ChannelWindowHook() = default;
    // Opens the window on channel `row` of `bank`, its sheet inside `pane`; nothing when it is
    // open already.
    virtual void Open(cuiDockPane& pane, int bank, int row) = 0;
    virtual bool IsOpen() const = 0;
    // While it is active, the help pane shows the pages of its cells.
    virtual bool IsActive() const = 0;
};
