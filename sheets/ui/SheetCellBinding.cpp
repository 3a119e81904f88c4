/*
 * Holds a sheet's copy of its opening cell's capsule, its image list, its bank and its cell
 * handler; it stamps the first three and the sheet onto each capsule and runs the handler on it.
 */
#include "sheets/ui/SheetCellBinding.h"

#include "model/HandleCell.h"

SheetCellBinding::SheetCellBinding(const cmcCellCapsule* owner, const QList<QIcon>* images)
    : owner_(owner ? std::optional(*owner) : std::nullopt), images_(images), bank_(owner ? owner->bank : 0)
{
}

void SheetCellBinding::SetHandler(CellHandler handler, void* context)
{
    handler_ = handler;
    context_ = context;
}

void SheetCellBinding::UseModelUnlessSet()
{
    // The model handler gets this binding's own active-cell object as its context, so that context
    // lives as long as the binding.
    if (!handler_)
        SetHandler(&HandleCell, &activeCell_);
}

void SheetCellBinding::Address(cmcCellCapsule& capsule, cuiSheet& sheet)
{
    capsule.parent = owner_ ? &*owner_ : nullptr;
    capsule.imageList = images_;
    capsule.bank = bank_;
    capsule.sheet = &sheet;
}

std::int32_t SheetCellBinding::Run(cmcCellCapsule& capsule, int notify) const
{
    // A handler must have been set by SetHandler or UseModelUnlessSet; it is called here with no
    // check.
    return handler_(context_, capsule, notify);
}
