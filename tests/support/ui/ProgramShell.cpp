/*
 * Builds the program's main window for a widget test: the constructor installs the globals, copies
 * the program's cell behaviours and makes the window and its controller. Start builds and shows
 * the window, and the destructor undoes all of this in reverse.
 */
#include "support/ui/ProgramShell.h"

#include <QApplication>

#include "core/CommandCells.h"
#include "model/CellFamilies.h"

ProgramShell::ProgramShell(std::uint32_t replacedCell, CellBehaviour standIn)
{
    // The globals are installed without a controller while indMain is made, and the objects they
    // replace are kept for the destructor to put back.
    previous_ = Globals::Install({&settings, &lang, &langIndex, &help, &events, nullptr});
    main = std::make_unique<indMain>(0, questions);
    Globals::Install({&settings, &lang, &langIndex, &help, &events, main.get()});
    CellBehaviours program;
    AddCellFamilies(program);
    AddCommandCells(program);
    // Each known cell except replacedCell is copied; a null standIn leaves that cell with no
    // behaviour at all.
    for (std::uint32_t id = 0; id < CellCount; ++id)
        if (CellBehaviour behaviour = program.Find(id); behaviour && id != replacedCell)
            behaviours.Add(id, behaviour);
    if (standIn)
        behaviours.Add(replacedCell, standIn);
    window = std::make_unique<TForm1>(settings);
    shell = std::make_unique<cuiMain>(*main, settings, *window, questions, behaviours);
}

ProgramShell::~ProgramShell()
{
    // The controller goes before the window and indMain, and only then are the previous globals
    // restored.
    shell.reset();
    window.reset();
    main.reset();
    Globals::Install(previous_);
}

void ProgramShell::Start(int model)
{
    settings.modelType = model;
    shell->BuildUI();
    window->show();
    QApplication::processEvents();
}
