#pragma once
// What the bank sheets and the list sheets share: a loop of rows over items (channels of a
// bank, aliases, languages), whose first row takes the first item's index as counter 0, with a
// blank row after the items where a new one is added, and rows added and removed as items come
// and go without rebuilding.
#include "sheets/ui/cuiSheet.h"

class ItemLoopSheet : public cuiSheet {
public:
    ItemLoopSheet(QWidget* parent, const cmcCellCapsule* owner, std::uint32_t initialCell,
                  std::int32_t initialArgument, cmcGTex& store, std::string name, const QList<QIcon>* images);

    // The grid row where the item loop starts; -1 until the loop is met.
    int LoopMark() const { return loopMark_; }
    int ItemCount() const { return itemCount_; }
    int FirstItem() const { return firstItem_; }

protected:
    void BeforeRow(int row) override;
    // Opens the loop at the current line for `count` rows; the last of them, a new item's row,
    // leaves multi-selection unless `allSelected`.
    void StartItemLoop(int count, bool allSelected);
    // Items were added: the blank row joins multi-selection and a new blank row follows.
    void ItemsAdded(int count);
    // Items were removed: the focus moves up into the rows that stay, the rows go and the
    // new last row leaves multi-selection.
    void ItemsRemoved(int count);

    int itemCount_ = 0;
    int firstItem_ = 0;

private:
    // The blank row after the items, where a new one is added.
    int NewItemRow() const;

    int loopMark_ = -1;
};
