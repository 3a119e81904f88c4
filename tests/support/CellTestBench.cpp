/*
 * Sets up a test world for running cells and takes it down again. The constructor swaps in the
 * bench's event manager while keeping every other global, registers a listener that appends each
 * event to `log`, and installs services that point at the bench's controller and behaviours. It
 * saves what it replaced so that the destructor can restore it in reverse order. Tests build cells
 * and capsules, run the handler through Act, and then filter the log by event code.
 */
#include "support/CellTestBench.h"

#include "model/HandleCell.h"

namespace {

// Key handling needs a grid; only whether the pointer is set matters to the handler.
char gridTag;

} // namespace

CellTestBench::CellTestBench()
{
    // Installing an empty set returns the current objects; the copy changes only evMan before it
    // is installed again.
    Globals::Objects objects = Globals::Install({});
    previousGlobals_ = objects;
    objects.evMan = &events;
    Globals::Install(objects);
    events.AddListener(&CellTestBench::Listen, this);
    services.controller = &controller;
    services.behaviours = &behaviours;
    previousServices_ = Cells::Install(services);
}

CellTestBench::~CellTestBench()
{
    Cells::Install(previousServices_);
    events.RemoveListener(&CellTestBench::Listen, this);
    Globals::Install(previousGlobals_);
}

void CellTestBench::Listen(void* context, const cmcEvent& event)
{
    static_cast<CellTestBench*>(context)->log.push_back(event);
}

cmcCellObj CellTestBench::Cell(std::uint32_t category, std::uint32_t id, std::int32_t argument)
{
    cmcCellObj cell;
    cell.category = category;
    cell.cell = id;
    cell.argument = argument;
    return cell;
}

cmcCellCapsule CellTestBench::Action(cmcCellObj& cell, std::int32_t key)
{
    cmcCellCapsule capsule;
    capsule.cell = &cell;
    capsule.key = key;
    capsule.bank = bank;
    // The handler only tests that this pointer is non-null, so the address of a tag byte serves as
    // the grid and is never used as one.
    capsule.grid = reinterpret_cast<cuiGrid*>(&gridTag);
    return capsule;
}

std::int32_t CellTestBench::Act(cmcCellCapsule& capsule)
{
    // Runs with a null first argument and notify 1, as an action from a sheet does.
    return HandleCell(nullptr, capsule, 1);
}

std::vector<cmcEvent> CellTestBench::EventsOf(ev::Code code) const
{
    std::vector<cmcEvent> found;
    for (const auto& event : log)
        if (event.code == code)
            found.push_back(event);
    return found;
}

std::vector<std::string> CellTestBench::StatusTexts() const
{
    std::vector<std::string> texts;
    for (const auto& event : EventsOf(ev::StatusText))
        texts.push_back(event.Text());
    return texts;
}
