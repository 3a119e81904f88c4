#pragma once
// What the command cells of the main menu, the toolbar and the tree ask of the main controller.
// The GUI's controller implements it; the command cells reach it through Commands::Host.
#include <optional>
#include <string>

#include "core/DocumentChanges.h"

class MainCommands {
public:
    virtual void NewDocument() = 0;
    virtual void OpenDocument() = 0;
    virtual void OpenRecent(int index) = 0;
    // Save As when `askName` or the document is untitled.
    virtual void SaveDocument(bool askName) = 0;
    // Compares the document with a clone file the user picks, in the comparison window.
    virtual void CompareWithFile() = 0;
    // Writes the channels as a spreadsheet table to a file the user picks, with the delimiter
    // the dialog's filter chooses.
    virtual void ExportChannels() = 0;
    // Reads a spreadsheet table the user picks and shows the import's preview; its Apply makes
    // the import one step.
    virtual void ImportChannels() = 0;
    virtual void Exit() = 0;
    // Edit › Undo and Redo: the step each would apply (nothing when there is none), and applying
    // it, with the page showing the cell it changed.
    virtual bool CanUndo() const = 0;
    virtual bool CanRedo() const = 0;
    virtual std::optional<StepPlace> UndoPlace() = 0;
    virtual std::optional<StepPlace> RedoPlace() = 0;
    virtual void Undo() = 0;
    virtual void Redo() = 0;
    // Prints the sheet showing, or with `all` every page of the tree.
    virtual void Print(bool all) = 0;
    // A page is showing and it prints.
    virtual bool CurrentPagePrints() const = 0;

    virtual void CloneRead() = 0;
    virtual void CloneWrite() = 0;
    // Lists the backups of the radio on the port and writes the one the user picks.
    virtual void RestoreBackup() = 0;
    virtual void CloneInfo() = 0;
    // The port dialog of kind 0 (typed), 1 (typed or listed) or 2 (listed).
    virtual void ChoosePort(int dialogKind) = 0;

    virtual int ModelType() const = 0;
    // Asks first; nothing changes when the user declines.
    virtual void ChangeModel(int modelType) = 0;

    // The language window; its OK switches the program to the language chosen.
    virtual void ChooseLanguage() = 0;

    virtual void ShowSheet(const std::string& descriptor) = 0;
    // Help Contents: the contents page of the help.
    virtual void ShowHelpContents() = 0;
    // The page is shown again with the font size the settings now hold.
    virtual void FontSizeChanged() = 0;
    // The page is shown again with or without the settings this version cannot edit, as the
    // settings now say; printing follows.
    virtual void PageOptionChanged() = 0;
    // The folder of the file dialogs; recent files inside it show without it.
    virtual std::string DefaultFolder() const = 0;

protected:
    ~MainCommands() = default;
};

namespace Commands {
// Installs the controller the command cells act on and returns the previous one.
MainCommands* Install(MainCommands* host);
// The installed controller; a command cell run without one is a wiring error and stops.
MainCommands& Host();
} // namespace Commands
