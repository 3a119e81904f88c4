#pragma once
// The channel window command of a channel's popup menu, as the cells ask for it.
#include "core/PaneEvents.h"
#include "model/CellServices.h"

class ChannelViewCommand final : public ChannelWindowCommand {
public:
    ChannelViewCommand(indEnviron& settings, cmcEvMan& events) : settings_(settings), events_(events) {}

    void ShowChannelWindow() override { ShowChannelView(settings_, events_); }

private:
    indEnviron& settings_;
    cmcEvMan& events_;
};
