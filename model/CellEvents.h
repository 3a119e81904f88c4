#pragma once
// The events through which cell behaviour tells the windows what happened: the status-bar
// alert and the notifications of the channel views. Behaviour only tells; what it needs to know
// comes in its capsule.
#include <string>

#include "base/ScopedState.h"

struct CellRequest;

// Yellow on maroon in the status bar.
void ShowStatusAlert(const std::string& text);
// Window text on button face: the status bar's plain messages.
void ShowStatusText(const std::string& text);

// While a `StatusLineMuted` lives, cells say nothing in the status line: they work on an
// image no window shows (a table worked out for its preview), whose notes would speak of values
// the document never took.
using StatusLineMuted = ScopedState<struct StatusLineMutedTag>;

enum class ChannelChange {
    Value,      // a field of the row changed
    Attribute,  // a channel attribute: the rows before and after it are redrawn too
};
// Tells the channel views about a change of the request's row; only while the memory channel
// window is open.
void NotifyChannelViews(CellRequest& request, ChannelChange change);
