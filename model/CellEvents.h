#pragma once
// The events through which cell behaviour tells the windows what happened: the status-bar
// alert and the notifications of the channel views. Behaviour only tells; what it needs to know
// comes in its capsule.
#include <string>

struct CellRequest;

// Yellow on maroon in the status bar.
void ShowStatusAlert(const std::string& text);
// Window text on button face: the status bar's plain messages.
void ShowStatusText(const std::string& text);

// While an object of this class lives, cells say nothing in the status line: they work on an
// image no window shows (a table worked out for its preview), whose notes would speak of values
// the document never took.
class StatusLineMuted {
public:
    StatusLineMuted() { ++muted_; }
    ~StatusLineMuted() { --muted_; }
    StatusLineMuted(const StatusLineMuted&) = delete;
    StatusLineMuted& operator=(const StatusLineMuted&) = delete;
    static bool Now() { return muted_ > 0; }

private:
    static inline int muted_ = 0;
};

enum class ChannelChange {
    Value,      // a field of the row changed
    Attribute,  // a channel attribute: the rows before and after it are redrawn too
};
// Tells the channel views about a change of the request's row; only while the memory channel
// window is open.
void NotifyChannelViews(CellRequest& request, ChannelChange change);
