#pragma once
// A small world for running cells: the built English overlay as the language store, an event
// manager on manual time that records every event (and answers nothing), a controller over a
// zeroed current image, and a behaviour table to which a test adds the families it exercises.
// Everything is installed while the bench lives.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Globals.h"
#include "base/cmcEvMan.h"
#include "cells/cmcCellObj.h"
#include "cells/cmcFCache.h"
#include "model/CellBehaviours.h"
#include "model/CellServices.h"
#include "model/cmcCellCapsule.h"
#include "model/cmcEeprom.h"
#include "support/ManualTime.h"
#include "support/TestOverlay.h"

// Records what the handler asks of the controller.
class BenchController final : public CellController {
public:
    BenchController() { image.Resize(cmcEeprom::ImageSize); }

    int ModelVariant() const override { return model; }
    cmcEeprom& CurrentImage() override { return image; }
    cmcFCache& ValueTexts() override { return cache; }
    void RequestWarningCheck() override { ++warningChecks; }
    void ActionEnded(const ActedCell& acted) override
    {
        ++endedActions;
        lastActed = acted;
    }
    std::string CloneSerialNumber() const override { return serial; }
    std::span<const std::uint8_t> CloneInfo() const override { return info; }
    bool ChannelWindowOpen() const override { return channelWindowOpen; }

    int model = 0;
    cmcEeprom image;
    cmcFCache cache;
    int warningChecks = 0;
    int endedActions = 0;
    ActedCell lastActed;
    std::string serial;
    std::vector<std::uint8_t> info;
    bool channelWindowOpen = false;
};

class CellTestBench {
public:
    CellTestBench();
    ~CellTestBench();
    CellTestBench(const CellTestBench&) = delete;
    CellTestBench& operator=(const CellTestBench&) = delete;

    // A cell bound to category, identifier and argument.
    static cmcCellObj Cell(std::uint32_t category, std::uint32_t id, std::int32_t argument = 0);
    // A capsule as an interactive grid of a page showing bank `bank` fills it for an action on
    // `cell`.
    cmcCellCapsule Action(cmcCellObj& cell, std::int32_t key = 0);
    // Runs the handler as the sheet does for an action (notify 1).
    std::int32_t Act(cmcCellCapsule& capsule);

    // The events sent or posted with this code, in order.
    std::vector<cmcEvent> EventsOf(ev::Code code) const;
    // Texts of the status-bar messages.
    std::vector<std::string> StatusTexts() const;

    ManualTime time;
    ScopedLanguage language;
    cmcEvMan events;
    BenchController controller;
    CellBehaviours behaviours;
    CellServices services;            // what is installed; tests connect optional services here
    std::int32_t bank = 0;  // the bank of the page the actions come from
    std::vector<cmcEvent> log;

    // Installs `services` again after a test changed it.
    void Reinstall() { Cells::Install(services); }

private:
    static void Listen(void* context, const cmcEvent& event);

    Globals::Objects previousGlobals_;
    CellServices previousServices_;
};
