/*
 * Keeps the bank nodes of this tree in step with the current image, listening on the global event
 * manager from construction until destruction. A node counts as a bank's node when its cell's
 * argument text parses to a bank number. Icons and captions are recomputed from the current
 * image's bytes, or a caption is taken straight from an event's text.
 */
#include "sheets/ui/iuiTree.h"

#include "base/EventNumbers.h"
#include "base/Globals.h"
#include "base/cmcEvMan.h"
#include "model/CellServices.h"
#include "model/cmcEeprom.h"
#include "sheets/SheetDescriptor.h"
#include "sheets/TreeBankNodes.h"

namespace {

constexpr int Banks = 8;

// The controller is asked again on every call, so icons and captions follow whatever image it
// holds at that moment.
const std::uint8_t* Image() { return Cells::Controller().CurrentImage().Data(); }

// The bank of a node that opens a bank page.
std::optional<int> BankOfNode(const cmcCellObj* cell)
{
    // A node without a cell has no bank.
    if (!cell)
        return std::nullopt;
    return ParseSheetDescriptor(cell->argumentText).bank;
}

} // namespace

iuiTree::iuiTree(QWidget* parent, cmcGTex& store, std::string name, const QList<QIcon>* images)
    : cuiTree(parent, store, std::move(name), images)
{
    Globals::EvMan().AddListener(&iuiTree::OnEvent, this);
}

iuiTree::~iuiTree()
{
    Globals::EvMan().RemoveListener(&iuiTree::OnEvent, this);
}

QTreeWidgetItem* iuiTree::BankNode(int bank) const
{
    // This is a linear search and the first match wins, so a later node carrying the same bank is
    // never found here.
    for (QTreeWidgetItem* node : Nodes())
        if (BankOfNode(CellOf(node)) == bank)
            return node;
    return nullptr;
}

void iuiTree::RefreshBankIcons()
{
    for (QTreeWidgetItem* node : Nodes())
        if (const std::optional<int> bank = BankOfNode(CellOf(node)))
            SetImage(node, BankIconIndex(Image(), *bank));
}

void iuiTree::OnEvent(void* context, const cmcEvent& event)
{
    // The context is the `this` registered in the constructor.
    auto* tree = static_cast<iuiTree*>(context);
    switch (event.code) {
    case ev::RefreshBankIcons:
        tree->RefreshBankIcons();
        break;
    case ev::SetBankNodeText:
        if (QTreeWidgetItem* node = tree->BankNode(static_cast<int>(event.value)))
            tree->SetCaption(node, event.Text());
        break;
    case ev::UpdateBankNodeTexts:
        // `event.object` is the first bank and `event.value` the last, inclusive, clipped below
        // `Banks`. For example, object 2 and value 20 relabel banks 2 to 7, and a first bank above
        // the last relabels nothing.
        for (int bank = static_cast<int>(event.object); bank < Banks && bank <= event.value; ++bank)
            if (QTreeWidgetItem* node = tree->BankNode(bank))
                tree->SetCaption(node, BankNodeLabel(Image(), bank));
        break;
    default:
        break;
    }
}
