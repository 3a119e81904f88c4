#pragma once
// How the document tells what changed in its image: the address ranges of one user action, of
// an undo or a redo, or the whole image when it was replaced (New, Open, a read from the radio).
// Views that show the image observe it; they know which of their cells read which addresses.
#include "model/AddressRange.h"

enum class ChangeKind { Edit, Undo, Redo, Replaced };

struct DocumentChange {
    ChangeKind kind = ChangeKind::Edit;
    AddressRanges ranges; // ascending; empty when the whole image was replaced
};

class DocumentObserver {
public:
    virtual void DocumentChanged(const DocumentChange& change) = 0;

protected:
    ~DocumentObserver() = default;
};
