#pragma once
// The events through which cell behaviour talks to the windows: the bank questions of the row
// range, the status-bar alert and the notifications of the channel views.
#include <cstdint>
#include <optional>
#include <string>

struct CellRequest;

struct BankAnswer {
    int bank = 0;
    int row = 0;  // the bank sheet answers its bank's first channel, the channel window its row
};

// The bank of the focused bank sheet (event 29), or nothing when no bank sheet answers.
std::optional<BankAnswer> AskBankSheet();
// The bank and row of the memory channel window (event 54), or nothing when it is not there.
std::optional<BankAnswer> AskChannelWindow();

// Yellow on maroon in the status bar.
void ShowStatusAlert(const std::string& text);
// Window text on button face: the status bar's plain messages.
void ShowStatusText(const std::string& text);

enum class ChannelChange {
    Value,      // a field of the row changed
    Attribute,  // a channel attribute: the rows before and after it are redrawn too
};
// Tells the channel views about a change of the request's row; only while the memory channel
// window is open.
void NotifyChannelViews(CellRequest& request, ChannelChange change);
