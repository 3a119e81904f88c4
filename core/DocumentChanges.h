#pragma once
// The one way the document's image changes as far as the rest of the program is concerned:
// each user action ends with Commit, which records what the action wrote as one step (whatever
// wrote it: a cell, a record or bank operation, the character editor, an import), sets the
// modified state and tells the observers which addresses changed. Undo and redo walk the steps;
// the modified state then says whether the image differs from the one last saved.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/DocumentObserver.h"
#include "core/ImageHistory.h"
#include "model/ActedCell.h"

// A cell of a page.
struct CellTarget {
    std::string descriptor; // the page
    std::uint32_t category = 0;
    std::uint32_t cell = 0;
    std::int32_t argument = 0;
};

// A step in the words of the pages, and the cells that show it.
struct StepPlace {
    std::string name;                // Windows-1252
    std::vector<CellTarget> targets; // the first changed cell of each page, pages in tree order
};

class DocumentChanges {
public:
    // Describes a step from the image before and after it and the cell the user acted on.
    using StepNamer =
        std::function<StepPlace(const cmcEeprom& before, const cmcEeprom& after, const ActedCell& acted)>;

    // `image` is the document's image; it must outlive this object.
    DocumentChanges(cmcEeprom& image, StepNamer namer);
    DocumentChanges(const DocumentChanges&) = delete;
    DocumentChanges& operator=(const DocumentChanges&) = delete;

    void AddObserver(DocumentObserver& observer);
    void RemoveObserver(DocumentObserver& observer);

    // The image was replaced (New, Open, a read, a model change): no steps. The saved state is
    // the caller's: a read leaves the document modified.
    void Restart();
    // Ends a user action on the cell `acted` (none: a command on no cell): what it changed
    // becomes one step. True when anything changed.
    bool Commit(const ActedCell& acted = {});
    // The same, the step called `name` (Windows-1252) in place of the compared setting's; the
    // cells that show it still come from the comparison.
    bool Commit(const std::string& name);
    // Undo also takes back a change not yet committed, after committing it.
    bool CanUndo() const;
    bool CanRedo() const { return history_.CanRedo(); }
    // A change not yet recorded: none is left once an action has ended.
    bool Pending() const { return history_.Pending(image_); }
    // The step Undo or Redo would apply; nothing when there is none.
    std::optional<StepPlace> UndoPlace();
    std::optional<StepPlace> RedoPlace();
    // Applies the step and returns what it was; nothing when there was none.
    std::optional<StepPlace> Undo();
    std::optional<StepPlace> Redo();

    // The image as it is now is the saved one.
    void MarkSaved();
    // Set by any change after the last save, also when a later change gives the saved bytes
    // back; after an undo or a redo, whether the image differs from the saved one.
    bool Modified() const { return modified_; }
    void MarkModified() { modified_ = true; }
    // Sets the modified state when the image differs from the saved one (a change made outside
    // a user action); returns it.
    bool CheckModified();

    std::size_t KeptBytes() const { return history_.KeptBytes(); }

private:
    // The image with the step's old (undo) or new bytes in place of the image's own.
    // The step's name, made when first asked: naming compares two whole images.
    const StepPlace& Describe(std::size_t index, const HistoryStep& step, bool undo);
    std::optional<StepPlace> Walk(bool undo);
    void Tell(ChangeKind kind, const HistoryStep* step);

    cmcEeprom& image_;
    StepNamer namer_;
    ImageHistory history_;
    cmcEeprom saved_;
    bool modified_ = false;
    struct StepNote {
        ActedCell acted;
        std::string givenName; // empty: named by the comparison
        std::optional<StepPlace> place;
    };
    bool Record(StepNote note);
    std::vector<StepNote> notes_; // one per step
    std::vector<DocumentObserver*> observers_;
};
