#pragma once
// The world of the help tests: the cell bench (the English overlay, events on manual time, a
// controller over a zeroed image), the built help overlay as the help store, a host that records
// what the help asks of the controller, and the help access. Message boxes are recorded.
#include <QWidget>

#include "cells/CellIds.h"
#include "help/HelpHost.h"
#include "help/ui/cuiHtmlHelp.h"
#include "overlay/cmcGTex.h"
#include "support/CellTestBench.h"
#include "support/MessageCapture.h"

class RecordingHelpHost final : public HelpHost {
public:
    bool ChannelWindowActive() const override { return false; }
    void TurnHelpViewOn() override { helpViewOn = true; }
    PaneSize FloatingSize() const override { return floatingSize; }
    void RememberFloatingSize(PaneSize size) override { floatingSize = size; }
    void FocusSheetArea() override;

    bool helpViewOn = false;
    PaneSize floatingSize;
    int focusRequests = 0;
    QWidget* sheet = nullptr; // takes the focus when the help hands it back
};

class HelpBench {
public:
    HelpBench();
    ~HelpBench();
    HelpBench(const HelpBench&) = delete;
    HelpBench& operator=(const HelpBench&) = delete;

    // A cell of the common settings page.
    static cmcCellObj Cell(std::uint32_t id) { return CellTestBench::Cell(CT_Null, id); }
    // Runs the event manager's dispatch once, delivering what was posted.
    void Dispatch();
    // The values of the posted or sent events with this code, in order.
    std::vector<std::intptr_t> ValuesOf(ev::Code code) const;

    MessageCapture messages;
    CellTestBench cells;
    cmcHelpGTex help;
    RecordingHelpHost host;
    cuiHtmlHelp access{host};

private:
    Globals::Objects previous_;
};
