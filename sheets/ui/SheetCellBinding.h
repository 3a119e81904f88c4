#pragma once
// What ties a sheet's cells to the document: the cell handler that runs them (the model's own
// unless the sheet is given another), the capsule of the cell that opened the sheet, and the
// image list of the marks, and the bank of the rows the sheet shows. Every capsule the sheet hands
// the handler carries these.
#include <QIcon>
#include <QList>
#include <cstdint>
#include <optional>

#include "model/cmcCellCapsule.h"
#include "model/indActiveCell.h"

class cuiSheet;

class SheetCellBinding {
public:
    using CellHandler = std::int32_t (*)(void* context, cmcCellCapsule& capsule, int notify);

    // `owner` is copied; `images` is not owned and may be null.
    SheetCellBinding(const cmcCellCapsule* owner, const QList<QIcon>* images);

    void SetHandler(CellHandler handler, void* context);
    // Runs the model's cells unless a handler was set.
    void UseModelUnlessSet();
    // A sheet opened by a cell starts with that cell's bank.
    void SetBank(std::int32_t bank) { bank_ = bank; }
    std::int32_t Bank() const { return bank_; }
    // Adds the opening cell's capsule, the image list, the bank and the sheet asking.
    void Address(cmcCellCapsule& capsule, cuiSheet& sheet);
    // `notify` 0 paints or asks, 1 acts.
    std::int32_t Run(cmcCellCapsule& capsule, int notify) const;

    // The capsule of the cell that opened the sheet, or nullptr.
    const cmcCellCapsule* Owner() const { return owner_ ? &*owner_ : nullptr; }
    const QList<QIcon>* Images() const { return images_; }

private:
    std::optional<cmcCellCapsule> owner_;
    const QList<QIcon>* images_;
    std::int32_t bank_;
    CellHandler handler_ = nullptr;
    void* context_ = nullptr;
    indActiveCell activeCell_;
};
