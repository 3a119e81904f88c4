#include "core/DocumentChanges.h"

#include <algorithm>
#include <utility>

DocumentChanges::DocumentChanges(cmcEeprom& image, StepNamer namer) : image_(image), namer_(std::move(namer))
{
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
    places_.clear();
    Tell(ChangeKind::Replaced, nullptr);
}

bool DocumentChanges::Commit()
{
    const HistoryStep* step = history_.Record(image_);
    if (!step)
        return false;
    places_.resize(history_.Size() - 1);
    places_.emplace_back();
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
    std::optional<StepPlace>& place = places_[history_.Position() - 1];
    if (!place)
        place = Describe(*step, true);
    return place;
}

std::optional<StepPlace> DocumentChanges::RedoPlace()
{
    const HistoryStep* step = history_.NextRedo();
    if (!step)
        return std::nullopt;
    std::optional<StepPlace>& place = places_[history_.Position()];
    if (!place)
        place = Describe(*step, false);
    return place;
}

std::optional<StepPlace> DocumentChanges::Undo()
{
    Commit();
    return Walk(true);
}

std::optional<StepPlace> DocumentChanges::Redo() { return Walk(false); }

std::optional<StepPlace> DocumentChanges::Walk(bool undo)
{
    std::optional<StepPlace> place = undo ? UndoPlace() : RedoPlace();
    if (!place)
        return std::nullopt;
    const HistoryStep* step = undo ? history_.Undo(image_) : history_.Redo(image_);
    modified_ = image_.Differs(saved_);
    Tell(undo ? ChangeKind::Undo : ChangeKind::Redo, step);
    return place;
}

StepPlace DocumentChanges::Describe(const HistoryStep& step, bool undo)
{
    cmcEeprom other;
    other.Assign(image_);
    PutStepBytes(other, step, undo);
    return undo ? namer_(other, image_) : namer_(image_, other);
}

void DocumentChanges::MarkSaved()
{
    saved_.Assign(image_);
    modified_ = false;
}

bool DocumentChanges::CheckModified()
{
    if (!modified_ && image_.Differs(saved_))
        modified_ = true;
    return modified_;
}

void DocumentChanges::Tell(ChangeKind kind, const HistoryStep* step)
{
    const DocumentChange change{kind, step ? AddressRanges(step->ranges) : AddressRanges()};
    for (DocumentObserver* observer : std::vector<DocumentObserver*>(observers_))
        observer->DocumentChanged(change);
}
