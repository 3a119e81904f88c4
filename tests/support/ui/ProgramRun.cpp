#include "support/ui/ProgramRun.h"

#include <QApplication>

#include "core/CommandCells.h"
#include "model/CellFamilies.h"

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
    shell.reset();
    window.reset();
}
