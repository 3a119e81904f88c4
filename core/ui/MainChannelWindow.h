#pragma once
// The main controller's side of the memory channel window: it opens the window in the channel
// pane and closes it (event 46), and shows or hides it for the page (event 56, answered by the
// window as events 57 and 58). The window itself comes through its hook; without one the
// channel view is turned back off and the user told.
#include <functional>

class ChannelWindowHook;
class cuiDockPane;
class cuiSheet;
class indEnviron;
struct cmcEvent;

class MainChannelWindow {
public:
    // `shownPage` gives the page showing (none without a page).
    using ShownPage = std::function<const cuiSheet*()>;
    MainChannelWindow(indEnviron& settings, cuiDockPane& pane, ShownPage shownPage);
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
    ShownPage shownPage_;
    ChannelWindowHook* hook_ = nullptr;
};
