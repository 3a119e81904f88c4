#pragma once
// The main controller's side of the memory channel window: it opens the window in the channel
// pane and closes it (event 46), and shows or hides it for the page (event 56, answered by the
// window as events 57 and 58). The window itself comes through its hook; without one the
// channel view is turned back off and the user told.
#include <functional>

class ChannelWindowHook;
class cuiDockPane;
class indEnviron;
struct cmcEvent;
struct cmcCellObj;

class MainChannelWindow {
public:
    // `focusedCell` gives the shown page's focused cell (none without a page).
    using FocusedCell = std::function<const cmcCellObj*()>;
    MainChannelWindow(indEnviron& settings, cuiDockPane& pane, FocusedCell focusedCell);
    ~MainChannelWindow();
    MainChannelWindow(const MainChannelWindow&) = delete;
    MainChannelWindow& operator=(const MainChannelWindow&) = delete;

    void Connect(ChannelWindowHook* hook) { hook_ = hook; }
    bool IsOpen() const;
    bool IsActive() const;

private:
    static void OnEvent(void* context, const cmcEvent& event);
    void Open();

    indEnviron& settings_;
    cuiDockPane& pane_;
    FocusedCell focusedCell_;
    ChannelWindowHook* hook_ = nullptr;
};
