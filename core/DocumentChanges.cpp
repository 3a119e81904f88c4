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
    givenNames_.clear();
    Tell(ChangeKind::Replaced, nullptr);
}

bool DocumentChanges::Commit() { return Commit(std::string()); }

bool DocumentChanges::Commit(const std::string& name)
{
    const HistoryStep* step = history_.Record(image_);
    if (!step)
        return false;
    places_.resize(history_.Size() - 1);
    places_.emplace_back();
    givenNames_.resize(history_.Size() - 1);
    givenNames_.push_back(name);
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
    const std::size_t index = history_.Position() - 1;
    if (!places_[index])
        places_[index] = Describe(*step, true, givenNames_[index]);
    return places_[index];
}

std::optional<StepPlace> DocumentChanges::RedoPlace()
{
    const HistoryStep* step = history_.NextRedo();
    if (!step)
        return std::nullopt;
    const std::size_t index = history_.Position();
    if (!places_[index])
        places_[index] = Describe(*step, false, givenNames_[index]);
    return places_[index];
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

StepPlace DocumentChanges::Describe(const HistoryStep& step, bool undo, const std::string& givenName)
{
    cmcEeprom other;
    other.Assign(image_);
    PutStepBytes(other, step, undo);
    StepPlace place = undo ? namer_(other, image_) : namer_(image_, other);
    if (!givenName.empty())
        place.name = givenName;
    return place;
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
