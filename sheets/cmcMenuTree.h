#pragma once
// The items of a menu as the overlay describes them: a tree of cells under a root. The tree
// knows nothing of the toolkit that shows it; sheets/ui/cuiMenu gives each item an action.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class cmcCellObj;
class cmcGTex;

// What choosing an item does with the item's cell. A menu's own default runs the cell as a
// command; a sheet's popup menu acts on the sheet's focused cell instead.
struct MenuClick {
    using Run = void (*)(void* data, cmcCellObj& cell);
    Run run = nullptr;
    void* data = nullptr;
};

struct MenuNode {
    MenuNode();
    ~MenuNode();

    std::unique_ptr<cmcCellObj> cell; // the item's cell; none on the root
    std::string caption;              // what the item shows, without accelerator
    const void* owner = nullptr;      // whose focused cell the item's requests act on
    MenuClick click;
    // The model of the children's cells: the basic cell of the entry they were read from.
    std::unique_ptr<cmcCellObj> basicCell;
    std::vector<std::unique_ptr<MenuNode>> children;
    // The first children, read with the menu around the item (the Edit menu's Undo and Redo);
    // a fill adds its items after them and emptying the item keeps them.
    std::size_t fixedChildren = 0;

    bool IsSeparator() const;
};

class cmcMenuTree {
public:
    cmcMenuTree();
    ~cmcMenuTree();

    MenuNode& Root() { return *root_; }

    // Fills an item that holds only its fixed children with the items of `prefix`'s body, after
    // them, whose cells take the entry's basic cell as model: a deeper line opens a submenu under
    // the item before it, a shallower one ends it. An item already filled keeps its items: the
    // Edit menu's placeholder is offered on every refresh and must not pile up. Returns whether
    // the item was filled.
    static bool Fill(MenuNode& item, cmcGTex& store, const std::string& prefix, const void* owner,
                     MenuClick click);
    // Moves the item's filled children and their basic cell into a node of their own, so that
    // the caller decides when they die (an item may be running while its menu is emptied).
    static std::unique_ptr<MenuNode> Detach(MenuNode& item);

    // The first item, depth first, bound to this cell number; nullptr when there is none.
    MenuNode* FindByCell(std::uint32_t cellNumber);

private:
    std::unique_ptr<MenuNode> root_;
};
