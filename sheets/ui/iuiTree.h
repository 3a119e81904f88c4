#pragma once
// The main window's tree with this family's bank nodes: their icons show whether a bank is
// flagged and whether it holds channels, their captions the banks' names (events 36 to 38).
#include "sheets/ui/cuiTree.h"

struct cmcEvent;

class iuiTree : public cuiTree {
public:
    iuiTree(QWidget* parent, cmcGTex& store, std::string name, const QList<QIcon>* images);
    ~iuiTree() override;

    // The node of bank `bank`; nullptr when the tree has none.
    QTreeWidgetItem* BankNode(int bank) const;
    void RefreshBankIcons();

private:
    static void OnEvent(void* context, const cmcEvent& event);
};
