/*
 * Builds the program's main window and shell on test globals, shows the window and processes
 * pending events, so the window is up by the time the constructor returns.
 */
#include "support/ui/ProgramRun.h"

#include <QApplication>

#include "core/CommandCells.h"
#include "model/BankQueries.h"
#include "model/CellFamilies.h"
#include "model/RecordKinds.h"
#include "model/datCh.h"

ProgramRun::ProgramRun(const std::string& home)
    : globals("program run", home)
{
    AddCellFamilies(behaviours);
    AddCommandCells(behaviours);
    window = std::make_unique<TForm1>(settings);
    shell = std::make_unique<cuiMain>(*main, settings, *window, globals.questions, behaviours);
    shell->ConnectServices({.lists = &lists});
    shell->BuildUI();
    window->show();
    QApplication::processEvents();
}

ProgramRun::~ProgramRun()
{
    // The shell is destroyed before the window it was built on.
    shell.reset();
    window.reset();
}

void ProgramRun::BankModeWithFirstChannel(std::uint32_t hz)
{
    // Edits the first channel record in the current image: loads it, sets both frequencies and the
    // in-use flag, stores it back, then rebuilds the tree so that the window shows the change.
    std::uint8_t* image = main->Document().current.Data();
    SetBankMode(image, true);
    datCh record(image);
    record.LoadRecord(ChannelKindOfModel(0), 0);
    record.rxFrequency = record.txFrequency = hz;
    record.inUse = true;
    record.StoreRecord();
    shell->RebuildTree();
    QApplication::processEvents();
}
