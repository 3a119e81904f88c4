#include "support/ui/ProgramRun.h"

#include <QApplication>

#include "core/CommandCells.h"
#include "model/CellFamilies.h"

ProgramRun::ProgramRun(const std::string& home)
    : settings("program run", "Software\\Test", {0, 0, 1024, 768}, {home, home})
{
    previous_ = Globals::Install({&settings, &lang, &langIndex, &help, &events, nullptr});
    main = std::make_unique<indMain>(settings.language, questions);
    Globals::Install({&settings, &lang, &langIndex, &help, &events, main.get()});
    AddCellFamilies(behaviours);
    AddCommandCells(behaviours);
    window = std::make_unique<TForm1>(settings);
    shell = std::make_unique<cuiMain>(*main, settings, *window, questions, behaviours);
    shell->ConnectServices({.lists = &lists});
    shell->BuildUI();
    window->show();
    QApplication::processEvents();
}

ProgramRun::~ProgramRun()
{
    shell.reset();
    window.reset();
    main.reset();
    Globals::Install(previous_);
}
