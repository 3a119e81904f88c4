/*
 * Mirrors a menu tree filled from a store as Qt actions and submenus. Build empties the tree,
 * fills it and creates one action per node, recorded in actions_; Refresh asks each cell for its
 * state and caption. Store events empty or fill single items, and Retire removes a subtree's
 * actions with deferred deletion. Each menu stays registered as an event listener and in LiveMenus
 * for its whole lifetime, so deferred handlers can check whether it still exists.
 */
#include "sheets/ui/cuiMenu.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <set>

#include "base/Globals.h"
#include "base/cmcEvMan.h"
#include "cells/cmcCellObj.h"
#include "platform/ui/Cp1252.h"
#include "sheets/MenuAccelerators.h"
#include "sheets/ui/DeleteLater.h"
#include "sheets/ui/MenuKeys.h"

namespace {

// Menus alive now: a posted event 11 may name a menu that has gone since, and an item's click
// may outlive the menu it came from.
std::set<const cuiMenu*>& LiveMenus()
{
    static std::set<const cuiMenu*> menus;
    return menus;
}

} // namespace

cuiMenu::cuiMenu(const void* owner, QWidget* root, cmcGTex& store, std::string prefix, MenuClick click)
    : owner_(owner), root_(root), store_(&store), prefix_(std::move(prefix)),
      click_(click.run ? click : MenuClick{&cuiMenu::DefaultClick, this})
{
    LiveMenus().insert(this);
    Globals::EvMan().AddListener(&cuiMenu::OnEvent, this);
}

cuiMenu::~cuiMenu()
{
    Globals::EvMan().RemoveListener(&cuiMenu::OnEvent, this);
    LiveMenus().erase(this);
    // Removes the remaining actions from the root widget and defers their deletion.
    Retire(tree_.Root());
}

bool cuiMenu::IsLive(const cuiMenu* menu) { return LiveMenus().count(menu) != 0; }

void cuiMenu::SetSource(cmcGTex& store, std::string prefix)
{
    store_ = &store;
    prefix_ = std::move(prefix);
}

void cuiMenu::Build()
{
    Retire(tree_.Root());
    cmcMenuTree::Fill(tree_.Root(), *store_, prefix_, owner_, click_);
    Populate(tree_.Root(), root_);
}

void cuiMenu::Refresh()
{
    RefreshFrom(tree_.Root());
}

void cuiMenu::RefreshFrom(MenuNode& item)
{
    // A cell asked during a refresh may raise another refresh; the nested call returns at once.
    if (refreshing_)
        return;
    refreshing_ = true;
    // Cleared before every pass; RefreshLevel asks it once per child owner.
    parent_.Forget();
    RefreshLevel(item);
    refreshing_ = false;
}

void cuiMenu::Popup(const QPoint& globalPosition)
{
    // Only a QMenu root can pop up; any other root widget does nothing here.
    auto* menu = qobject_cast<QMenu*>(root_.data());
    if (!menu)
        return;
    Refresh();
    menu->popup(globalPosition);
}

void cuiMenu::DefaultClick(void* data, cmcCellObj& cell)
{
    RunMenuCommand(cell);
    // The command may destroy the menu, so it is refreshed only while still registered.
    auto* menu = static_cast<cuiMenu*>(data);
    if (IsLive(menu))
        menu->Refresh();
}

QAction* cuiMenu::ActionOf(const MenuNode& node) const
{
    const auto found = actions_.find(&node);
    return found != actions_.end() ? found->second : nullptr;
}

QWidget* cuiMenu::MenuWidget(MenuNode& node)
{
    // The root node has no action; its children live in the root widget.
    if (&node == &tree_.Root())
        return root_;
    QAction* action = ActionOf(node);
    if (!action)
        return nullptr;
    if (!action->menu()) {
        // Submenus are made lazily, on a node's first child, with the action's parent widget as
        // their parent.
        auto* menu = new QMenu(qobject_cast<QWidget*>(action->parent()));
        action->setMenu(menu);
        // A menu opening shows what its cells say now: the focus may have moved to another row
        // of the same popup menu since the last refresh.
        QObject::connect(menu, &QMenu::aboutToShow, menu, [this, item = &node] {
            const MenuOpening opening;
            if (IsLive(this))
                RefreshFrom(*item);
        });
    }
    return action->menu();
}

void cuiMenu::Populate(MenuNode& parent, QWidget* widget, std::size_t first)
{
    if (!widget)
        return;
    for (std::size_t i = first; i < parent.children.size(); ++i) {
        MenuNode& child = *parent.children[i];
        MakeAction(child, widget);
        if (!child.children.empty())
            Populate(child, MenuWidget(child));
    }
    // Captions are set once the whole level has actions, so accelerators are chosen across all
    // siblings.
    ApplyCaptions(parent);
}

void cuiMenu::MakeAction(MenuNode& node, QWidget* widget)
{
    auto* action = new QAction(widget);
    actions_[&node] = action;
    if (node.IsSeparator()) {
        action->setSeparator(true);
    } else {
        ApplyShortcut(node, action);
        MenuNode* item = &node;
        // The node outlives the action: retired nodes die after the action's handler returns.
        QObject::connect(action, &QAction::triggered, action,
                         [item] { item->click.run(item->click.data, *item->cell); });
    }
    widget->addAction(action);
}

void cuiMenu::ApplyShortcut(const MenuNode& node, QAction* action) const
{
    // Shortcuts come from the cell's argument text; with none, the action gets no shortcut.
    const QList<QKeySequence> sequences = ShortcutSequences(node.cell->argumentText);
    if (sequences.isEmpty())
        return;
    // A key claimed twice in one window fires neither item: the first item keeps it, a later one
    // only shows it.
    for (const auto& [other, otherAction] : actions_)
        if (otherAction && otherAction != action && otherAction->shortcuts().contains(sequences.first())) {
            // Kept in the action's data so that ApplyCaptions shows it after a tab without binding
            // it.
            action->setData(sequences.first().toString(QKeySequence::NativeText));
            return;
        }
    action->setShortcuts(sequences);
}

void cuiMenu::ApplyCaptions(MenuNode& parent)
{
    std::vector<std::string> captions;
    for (const auto& child : parent.children)
        captions.push_back(child->caption);
    // marked[i] matches children[i], separators included; separators are skipped below.
    const std::vector<std::string> marked = WithAccelerators(captions);
    for (std::size_t i = 0; i < parent.children.size(); ++i) {
        QAction* action = ActionOf(*parent.children[i]);
        if (!action || action->isSeparator())
            continue;
        QString text = FromCp1252(marked[i]);
        if (const QString shownOnly = action->data().toString(); !shownOnly.isEmpty())
            text += '\t' + shownOnly;
        action->setText(text);
    }
}

void cuiMenu::RefreshLevel(MenuNode& parent)
{
    // By index, and the action looked up after the cell has answered: a cell's behaviour may
    // empty or fill menus while it is asked.
    for (std::size_t i = 0; i < parent.children.size(); ++i) {
        MenuNode& child = *parent.children[i];
        if (child.IsSeparator())
            continue;
        const MenuItemState state = QueryItemState(*child.cell, parent_.For(child.owner));
        QAction* action = ActionOf(child);
        // Ends this level and its later siblings, since the children were replaced.
        if (!action)
            return; // emptied meanwhile
        action->setCheckable(state.checked);
        action->setChecked(state.checked);
        action->setVisible(state.visible);
        action->setEnabled(state.enabled);
        if (state.caption)
            child.caption = *state.caption;
        // An image index outside the list leaves the icon as it is.
        if (images_ && state.imageIndex >= 0 && state.imageIndex < images_->size())
            action->setIcon(images_->at(state.imageIndex));
        // Every child's own children are refreshed before this level's captions are redone.
        RefreshLevel(child);
    }
    // Captions may have changed above, so accelerators are chosen again.
    ApplyCaptions(parent);
}

void cuiMenu::ForgetActions(const MenuNode& parent)
{
    for (const auto& child : parent.children) {
        ForgetActions(*child);
        // Descendants are forgotten first, leaving no action recorded for a node that is about to
        // die.
        actions_.erase(child.get());
    }
}

void cuiMenu::Retire(MenuNode& item)
{
    // The widget holding the item's children: the root widget for the root, else the item's
    // submenu, or none.
    QWidget* widget = root_;
    if (&item != &tree_.Root()) {
        QAction* itemAction = ActionOf(item);
        widget = itemAction ? itemAction->menu() : nullptr;
    }
    std::unique_ptr<MenuNode> filled = cmcMenuTree::Detach(item);
    for (const auto& child : filled->children) {
        QAction* action = ActionOf(*child);
        if (!action)
            continue;
        if (widget)
            widget->removeAction(action);
        // The key stops firing at once, before the deferred deletion runs.
        action->setShortcut({});
        if (QMenu* submenu = action->menu())
            submenu->deleteLater(); // with the actions in it
        // Deferred, since Retire may run inside this action's own triggered handler.
        action->deleteLater();
    }
    ForgetActions(*filled);
    DeleteLater(std::move(filled));
}

void cuiMenu::OnEvent(void* context, const cmcEvent& event)
{
    auto* menu = static_cast<cuiMenu*>(context);
    switch (event.code) {
    case ev::RefreshMenu:
        menu->Refresh();
        break;
    case ev::RefreshMenuItem:
        // The event's value is the cell number of the item to empty.
        menu->EmptyItem(static_cast<std::uint32_t>(event.value));
        break;
    case ev::FillMenuItem:
        menu->FillItem(event);
        break;
    default:
        break;
    }
}

void cuiMenu::EmptyItem(std::uint32_t cellNumber)
{
    if (MenuNode* item = tree_.FindByCell(cellNumber))
        Retire(*item);
}

void cuiMenu::FillItem(const cmcEvent& event)
{
    MenuNode* item = tree_.FindByCell(static_cast<std::uint32_t>(event.value));
    if (!item)
        return;
    // The event may name another menu whose store and click handler fill this item; a gone menu or
    // root widget fills nothing.
    const auto* source = event.object ? reinterpret_cast<const cuiMenu*>(event.object) : this;
    if (!IsLive(source) || !source->root_)
        return;
    // Items filled from another menu are owned by that menu's root widget.
    const void* owner = source == this ? owner_ : source->root_.data();
    if (!cmcMenuTree::Fill(*item, *source->store_, event.Text(), owner, source->click_))
        return;
    // Starts at fixedChildren, so children that were already present are not given a second
    // action.
    Populate(*item, MenuWidget(*item), item->fixedChildren);
    RefreshFrom(*item);
}
