/*
 * Builds a menu's items from an entry's body lines, each line split into a depth and a cell text.
 * LevelBuilder turns each run of lines at one depth into siblings and recurses into the last
 * sibling whenever a deeper line appears. Fill runs only while the item holds nothing beyond its
 * fixed children, and Detach moves the filled ones out again, restoring that state for the next
 * Fill. The basic cell the items were parsed against travels with them.
 */
#include "sheets/cmcMenuTree.h"

#include "cells/cmcCellObj.h"
#include "sheets/MenuBody.h"

namespace {

const char* const SeparatorCaption = "-";

// Holds references to Fill's lines and to the item's basic cell, so it must not outlive that call.
struct LevelBuilder {
    const std::vector<std::string>& lines;
    const cmcCellObj& basic;
    const void* owner;
    MenuClick click;

    void AddItem(MenuNode& parent, std::string_view cellText) const
    {
        auto node = std::make_unique<MenuNode>();
        node->cell = ParseItemCell(cellText, basic);
        node->caption = node->cell->displayText;
        node->owner = owner;
        node->click = click;
        parent.children.push_back(std::move(node));
    }

    // Builds the list that begins at line `first` under `parent`; returns the lines it used.
    std::size_t Level(MenuNode& parent, std::size_t first) const
    {
        // The first line sets the depth of this list, so it is always added as an item here and
        // never opens a submenu.
        const int level = SplitMenuLine(lines[first]).level;
        std::size_t i = first;
        while (i < lines.size()) {
            const MenuLine line = SplitMenuLine(lines[i]);
            if (line.level < level)
                break;
            if (line.level > level) {
                // A deeper line always follows at least one item of this list, because the first
                // line was added at this depth.
                MenuNode& submenu = *parent.children.back();
                i += Level(submenu, i);
                // Everything read into the submenu becomes its fixed children, so a later Fill on
                // it appends after them and Detach leaves them in place.
                submenu.fixedChildren = submenu.children.size();
                continue;
            }
            AddItem(parent, line.cellText);
            ++i;
        }
        // Lines at depths 0, 1, 1, 0 are consumed as four in one call: two items with a two-item
        // submenu under the first.
        return i - first;
    }
};

MenuNode* FindIn(MenuNode& node, std::uint32_t cellNumber)
{
    for (auto& child : node.children) {
        if (child->cell && child->cell->cell == cellNumber)
            return child.get();
        if (MenuNode* found = FindIn(*child, cellNumber))
            return found;
    }
    return nullptr;
}

} // namespace

MenuNode::MenuNode() = default;
MenuNode::~MenuNode() = default;

bool MenuNode::IsSeparator() const { return caption == SeparatorCaption; }

cmcMenuTree::cmcMenuTree() : root_(std::make_unique<MenuNode>()) {}
cmcMenuTree::~cmcMenuTree() = default;

bool cmcMenuTree::Fill(MenuNode& item, cmcGTex& store, const std::string& prefix, const void* owner,
                       MenuClick click)
{
    if (item.children.size() > item.fixedChildren)
        return false;
    item.basicCell = ReadBasicCell(store, prefix);
    const std::vector<std::string> lines = ReadBodyLines(store, prefix);
    const LevelBuilder builder{lines, *item.basicCell, owner, click};
    // A line shallower than the first one still belongs to the menu: it starts a new list.
    for (std::size_t i = 0; i < lines.size();)
        i += builder.Level(item, i);
    return true;
}

std::unique_ptr<MenuNode> cmcMenuTree::Detach(MenuNode& item)
{
    auto detached = std::make_unique<MenuNode>();
    const auto filled = item.children.begin() + static_cast<std::ptrdiff_t>(item.fixedChildren);
    detached->children.assign(std::make_move_iterator(filled), std::make_move_iterator(item.children.end()));
    detached->basicCell = std::move(item.basicCell);
    // Only the moved-from pointers after the fixed children are erased; the fixed items stay put.
    item.children.erase(filled, item.children.end());
    return detached;
}

// The root itself has no cell and is never matched; a node is tested before its own children.
MenuNode* cmcMenuTree::FindByCell(std::uint32_t cellNumber) { return FindIn(*root_, cellNumber); }
