#pragma once
// The main controller's document side, without windows: the overlay stores it opens, the
// document session (images, model type, clone manager, clone commands), the file name and the
// modified state, the value-text cache, the page history and the warning-check stopwatch.
// Constructed before the main window; its constructor opens the three overlay stores, so a
// broken installation stops the program before any window exists. The GUI's controller
// (core/ui/cuiMain) builds the windows on top of it.
#include <functional>
#include <memory>
#include <string>

#include "base/cmcTick.h"
#include "cells/cmcFCache.h"
#include "core/DocumentChanges.h"
#include "core/DocumentSession.h"
#include "core/SheetHistory.h"
#include "model/cmcEeprom.h"

// The document's side of the main controller. It observes its own changes for the title: a
// step, an undo or a redo that changes the modified state tells the title listener.
class indMain : private DocumentObserver {
public:
    // The stopwatch of the deferred warning check.
    static constexpr int WarningCheckDelayMs = 250;

    // Opens the language index, the language store for `savedLanguage` (the first language
    // when out of range) and the help store, all installed as global objects. `questions`
    // answers the clone commands and must outlive the controller.
    indMain(int savedLanguage, CloneQuestions& questions);
    ~indMain();
    indMain(const indMain&) = delete;
    indMain& operator=(const indMain&) = delete;

    // The language whose overlays are open.
    int Language() const { return language_; }
    // Reopens the language and help stores on `language` when its overlays pass the check (a
    // refusal is shown and changes nothing); the value-text cache starts afresh. True when
    // switched.
    bool ChangeLanguage(int language);

    DocumentSession& Session() { return session_; }
    DocumentImages& Document() { return session_.Document(); }
    cmcFCache& ValueTexts() { return *valueTexts_; }
    SheetHistory& History() { return history_; }
    int ModelType() const { return session_.Document().modelType; }

    // The model type's defaults loaded and made the document, untitled and not modified; the
    // settings keep the model type.
    void StartModel(int modelType);
    // The document becomes the model's defaults again (New).
    void NewDocument();

    // Told whenever the title changes: the file name or the modified state.
    void SetTitleListener(std::function<void()> listener) { titleChanged_ = std::move(listener); }
    // The document's file name without its folder, or the untitled name; in the file system's
    // encoding.
    std::string DocumentName() const;
    const std::string& FileName() const { return fileName_; }
    void SetFileName(std::string path);
    // Sets the flag when the current image differs from the image last saved; returns it.
    bool IsModified();
    bool Modified() const { return changes_.Modified(); }
    void MarkSaved();
    void MarkModified();

    // The document's steps: a user action ends with CommitAction; New, Open and a read start
    // afresh with RestartHistory. Undo and Redo return the step applied, nothing without one.
    DocumentChanges& Changes() { return changes_; }
    void CommitAction(const ActedCell& acted = {});
    // Ends an action whose step has a name of its own (an import).
    void CommitAction(const std::string& stepName);
    void RestartHistory() { changes_.Restart(); }
    std::optional<StepPlace> Undo();
    std::optional<StepPlace> Redo();

    // The maintenance snapshot: taken of the defaults at start-up and on request, compared with
    // the current image.
    void TakeSnapshot(const cmcEeprom& image) { snapshot_.Assign(image); }
    const cmcEeprom& Snapshot() const { return snapshot_; }

    // (Re)starts the stopwatch: the check runs once, WarningCheckDelayMs after the last request.
    void RequestWarningCheck();
    // True once when a requested check is due.
    bool TakeDueWarningCheck();

private:
    void DocumentChanged(const DocumentChange& change) override;
    void TitleChanged();

    int language_;
    DocumentSession session_;
    std::unique_ptr<cmcFCache> valueTexts_ = std::make_unique<cmcFCache>();
    SheetHistory history_;
    DocumentChanges changes_;
    cmcEeprom snapshot_;
    std::string fileName_;
    cmcTick warningCheck_;
    bool warningCheckPending_ = false;
    std::function<void()> titleChanged_;
    bool titleModified_ = false; // the modified state the title was last told of
};
