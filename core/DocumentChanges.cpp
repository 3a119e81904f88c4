/*
 * Keeps the image's edits as history steps, with one note per step: the cell acted on, an optional
 * given name and a description built when first asked. Commit records what changed since the last
 * step and tells observers the changed ranges. Undo and Redo move through the history and
 * recompute the modified state against the saved copy. Restart empties the history and tells
 * observers the whole image was replaced.
 */
#include "core/DocumentChanges.h"

#include <algorithm>
#include <utility>

DocumentChanges::DocumentChanges(cmcEeprom& image, StepNamer namer) : image_(image), namer_(std::move(namer))
{
    // The history starts from the image as given, and that same image counts as saved, so a new
    // document is not modified.
    Restart();
    MarkSaved();
}

void DocumentChanges::AddObserver(DocumentObserver& observer) { observers_.push_back(&observer); }

void DocumentChanges::RemoveObserver(DocumentObserver& observer)
{
    observers_.erase(std::remove(observers_.begin(), observers_.end(), &observer), observers_.end());
}

void DocumentChanges::Restart()
{
    history_.Start(image_);
    notes_.clear();
    Tell(ChangeKind::Replaced, nullptr);
}

bool DocumentChanges::Commit(const ActedCell& acted) { return Record({acted, {}, std::nullopt}); }

bool DocumentChanges::Commit(const std::string& name) { return Record({{}, name, std::nullopt}); }

bool DocumentChanges::Record(StepNote note)
{
    const HistoryStep* step = history_.Record(image_);
    // Nothing changed, so there is no step: an empty commit neither notifies nor marks the
    // document modified.
    if (!step)
        return false;
    // Notes are trimmed to the steps before this one and this step's note is appended, so notes_
    // stays aligned with the history's steps by index.
    notes_.resize(history_.Size() - 1);
    notes_.push_back(std::move(note));
    CheckModified();
    Tell(ChangeKind::Edit, step);
    return true;
}

bool DocumentChanges::CanUndo() const { return history_.CanUndo() || history_.Pending(image_); }

std::optional<StepPlace> DocumentChanges::UndoPlace()
{
    const HistoryStep* step = history_.NextUndo();
    if (!step)
        return std::nullopt;
    // The step to undo sits just before the position: at position 3, Undo describes step 2 and
    // Redo describes step 3.
    return Describe(history_.Position() - 1, *step, true);
}

std::optional<StepPlace> DocumentChanges::RedoPlace()
{
    const HistoryStep* step = history_.NextRedo();
    if (!step)
        return std::nullopt;
    return Describe(history_.Position(), *step, false);
}

std::optional<StepPlace> DocumentChanges::Undo()
{
    // An uncommitted change is committed first, so it becomes the step that Undo takes back.
    Commit();
    return Walk(true);
}

std::optional<StepPlace> DocumentChanges::Redo() { return Walk(false); }

std::optional<StepPlace> DocumentChanges::Walk(bool undo)
{
    // The description is made before the history moves, because Describe rebuilds the other side
    // of the step from the image as it stands.
    std::optional<StepPlace> place = undo ? UndoPlace() : RedoPlace();
    if (!place)
        return std::nullopt;
    const HistoryStep* step = undo ? history_.Undo(image_) : history_.Redo(image_);
    // Unlike CheckModified, this can clear the flag when the walk gives back the saved bytes.
    modified_ = image_.Differs(saved_);
    Tell(undo ? ChangeKind::Undo : ChangeKind::Redo, step);
    return place;
}

const StepPlace& DocumentChanges::Describe(std::size_t index, const HistoryStep& step, bool undo)
{
    StepNote& note = notes_[index];
    if (!note.place) {
        cmcEeprom other;
        other.Assign(image_);
        // `other` becomes the image on the far side of the step. The two arguments are ordered so
        // that the namer always receives the image before the step first and the image after it
        // second.
        PutStepBytes(other, step, undo);
        note.place = undo ? namer_(other, image_, note.acted) : namer_(image_, other, note.acted);
        // A given name replaces only the name; the targets still come from the comparison.
        if (!note.givenName.empty())
            note.place->name = note.givenName;
    }
    return *note.place;
}

void DocumentChanges::MarkSaved()
{
    saved_.Assign(image_);
    modified_ = false;
}

bool DocumentChanges::CheckModified()
{
    // This only ever sets the flag; a later change that restores the saved bytes leaves it set.
    if (!modified_ && image_.Differs(saved_))
        modified_ = true;
    return modified_;
}

void DocumentChanges::Tell(ChangeKind kind, const HistoryStep* step)
{
    const DocumentChange change{kind, step ? AddressRanges(step->ranges) : AddressRanges()};
    // Observers are told from a copy of the list, so an observer may add or remove observers while
    // it is being told.
    for (DocumentObserver* observer : std::vector<DocumentObserver*>(observers_))
        observer->DocumentChanged(change);
}
