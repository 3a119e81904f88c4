#pragma once
// The popup menu of a sheet's focused cell. It is built once per popup-menu key (cells that
// share a key share it), mirrored into the main menu's Edit menu (the item bound to
// CL_Menu_Edit_Top, through events 10 and 11), and it answers event 12 for the items of both:
// they act on the sheet's focused cell.
#include <QMenu>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <string>

class cmcCellObj;
class cmcGTex;
class cuiMenu;
class QPoint;
struct cmcEvent;

// What a sheet lends its popup menu.
class PopupMenuHost {
public:
    virtual ~PopupMenuHost() = default;
    // The focused cell, or nullptr when there is none.
    virtual const cmcCellObj* FocusedCell() const = 0;
    // The bank of the rows the host shows; menu items act on the focused row in it.
    virtual std::int32_t Bank() const = 0;
    // Acts on the focused cell with a popup-menu command: the chosen item's cell number.
    virtual void ActOnFocusedCell(std::int32_t command) = 0;
};

class cuiCellPopupMenu {
public:
    // `store` is the sheet's; `parent` the widget that shows the menu (the grid).
    cuiCellPopupMenu(QWidget* parent, PopupMenuHost& host, cmcGTex& store);
    ~cuiCellPopupMenu();
    cuiCellPopupMenu(const cuiCellPopupMenu&) = delete;
    cuiCellPopupMenu& operator=(const cuiCellPopupMenu&) = delete;

    // The focused cell changed while the grid has the focus; `gainedFocus` when the grid has just
    // gained it, which also removes the menu of a cell without a popup key.
    void FocusedCellChanged(bool gainedFocus);
    // The grid lost the focus (a menu opening over it is not a loss).
    void FocusLost();
    // Shows the menu at a global position without waiting for it to close.
    void Show(const QPoint& globalPosition);

    QMenu& Menu() { return *menu_; }
    const std::string& Key() const { return key_; }

private:
    static void OnEvent(void* context, const cmcEvent& event);
    static void Choose(void* data, cmcCellObj& cell);
    void Remove();
    // What the items of this menu and of its mirror name as their owner in event 12.
    const void* Owner() const { return static_cast<const QWidget*>(menu_.data()); }

    PopupMenuHost& host_;
    cmcGTex& store_;
    QPointer<QMenu> menu_; // a child of the grid, which may go first
    std::unique_ptr<cuiMenu> builder_;
    std::string key_;
    bool focused_ = false;
};
