#pragma once
// A menu built from the overlay under a root: the main menu bar, a sheet's popup menu or an item
// of the main menu. Each item is a cell: choosing it runs the menu's click with the item's cell,
// and a refresh asks every cell how its item shows. The menu listens to events 9 (refresh every
// item), 10 (empty the item bound to a cell number) and 11 (fill that item from another key,
// with another menu's click and owner).
#include <QList>
#include <QPointer>
#include <QWidget>
#include <QAction>
#include <cstdint>
#include <map>
#include <string>

#include "sheets/MenuItemState.h"
#include "sheets/cmcMenuTree.h"

class QIcon;
class QPoint;
struct cmcEvent;

class cuiMenu {
public:
    // `owner` stands for the sheet whose focused cell the items act on (a popup menu's root) or
    // for the main window; `root` is a QMenuBar or a QMenu, not owned. Without a click, choosing
    // an item runs its cell with the focused sheet cell as parent and refreshes the menu.
    cuiMenu(const void* owner, QWidget* root, cmcGTex& store, std::string prefix, MenuClick click = {});
    ~cuiMenu();
    cuiMenu(const cuiMenu&) = delete;
    cuiMenu& operator=(const cuiMenu&) = delete;

    void SetSource(cmcGTex& store, std::string prefix);
    // Replaces the root's items with those of the source's body.
    void Build();
    void Refresh();
    // Refreshes a popup root and shows it at a global position; returns at once, so timer tasks
    // go on running while it is open and never find a handler of theirs still running.
    void Popup(const QPoint& globalPosition);
    // Icons of the items' image indexes; not owned.
    void SetImages(const QList<QIcon>* images) { images_ = images; }

    MenuClick Click() const { return click_; }
    QWidget* Root() const { return root_; }

private:
    static void OnEvent(void* context, const cmcEvent& event);
    static void DefaultClick(void* data, cmcCellObj& cell);
    static bool IsLive(const cuiMenu* menu);

    QAction* ActionOf(const MenuNode& node) const;
    QWidget* MenuWidget(MenuNode& node);
    // Actions for the children from `first` on (a fill leaves the fixed ones before it alone).
    void Populate(MenuNode& parent, QWidget* widget, std::size_t first = 0);
    void MakeAction(MenuNode& node, QWidget* widget);
    void ApplyShortcut(const MenuNode& node, QAction* action) const;
    void ApplyCaptions(MenuNode& parent);
    // Refreshes the items under `item` unless a refresh is running already: a cell that asks
    // for one while it is asked for its state changes nothing, the walk covers every item.
    void RefreshFrom(MenuNode& item);
    void RefreshLevel(MenuNode& parent);
    void Retire(MenuNode& item);
    void ForgetActions(const MenuNode& parent);
    void EmptyItem(std::uint32_t cellNumber);
    void FillItem(const cmcEvent& event);

    const void* owner_;
    QPointer<QWidget> root_; // the window may take its menus down before this object
    cmcGTex* store_;
    std::string prefix_;
    MenuClick click_;
    cmcMenuTree tree_;
    std::map<const MenuNode*, QPointer<QAction>> actions_;
    FocusedParent parent_;
    const QList<QIcon>* images_ = nullptr;
    bool refreshing_ = false;
};
