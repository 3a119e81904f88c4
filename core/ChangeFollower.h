#pragma once
// An observer of the document's changes that runs a function on each, registered for its own
// lifetime: a view follows the document without being an observer class of its own.
#include <functional>

#include "core/DocumentChanges.h"

class ChangeFollower final : public DocumentObserver {
public:
    using Follow = std::function<void(const DocumentChange& change)>;

    ChangeFollower(DocumentChanges& changes, Follow follow) : changes_(changes), follow_(std::move(follow))
    {
        changes_.AddObserver(*this);
    }
    ~ChangeFollower() { changes_.RemoveObserver(*this); }
    ChangeFollower(const ChangeFollower&) = delete;
    ChangeFollower& operator=(const ChangeFollower&) = delete;

    void DocumentChanged(const DocumentChange& change) override { follow_(change); }

private:
    DocumentChanges& changes_;
    Follow follow_;
};
