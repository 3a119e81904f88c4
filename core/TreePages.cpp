/*
 * Walks the overlay's tree body lines to list pages. The position of each line's '+' is its depth,
 * and TreeWalk keeps a stack of open levels with their paths. Nodes that NodeRemoved drops are
 * skipped together with their subtrees, and each kept node with a descriptor becomes a page. At
 * the memory-channel top node the bank branch is added: either one node, or an operation node plus
 * one node per bank captioned from the image.
 */
#include "core/TreePages.h"

#include <optional>
#include <utility>

#include "cells/cmcCellObj.h"
#include "core/TreeRules.h"
#include "overlay/cmcGTex.h"
#include "sheets/TreeBankNodes.h"

namespace {

constexpr int BodyLimit = 2000;  // lines of the tree body; a body without its "#" end stops here

class TreeWalk {
public:
    TreeWalk(cmcGTex& store, const std::uint8_t* image, int modelType)
        : store_(store), image_(image), modelType_(modelType), digital_(DigitalOption(image))
    {
        // The basic cell is parsed once and then passed to every node's parse as its third
        // argument.
        basic_.ParseNext(store.Line(std::string(treekeys::Tree) + "_BasicCell", 0), nullptr, nullptr);
    }

    std::vector<TreePage> Pages()
    {
        for (int n = 0; n < BodyLimit; ++n) {
            const std::string line = store_.Line(std::string(treekeys::Tree) + "_Body", n);
            // A line starting with '#' ends the body; lines without '+' are skipped.
            if (line.starts_with("#"))
                break;
            if (const std::size_t plus = line.find('+'); plus != std::string::npos)
                Node(static_cast<int>(plus), line.substr(plus + 1));
        }
        return std::move(pages_);
    }

private:
    // The paths open at each level; a removed node takes its children with it.
    void Node(int level, const std::string& text)
    {
        // Pops open levels at the same depth or deeper so the back is the new node's parent; for
        // example, open levels 1, 2, 3 followed by a node at 2 leave only level 1.
        while (!open_.empty() && open_.back().first >= level)
            open_.pop_back();
        // While a removed node's subtree is read, deeper lines are skipped; the first line at the
        // removed level or above clears the mark.
        if (removedLevel_ >= 0 && level > removedLevel_)
            return;
        removedLevel_ = -1;
        cmcCellObj node;
        node.ParseNext(text, nullptr, &basic_);
        if (NodeRemoved(node.look, modelType_, digital_)) {
            removedLevel_ = level;
            return;
        }
        // The top node's caption starts no path: its children's paths begin below it.
        const std::string path = Join(open_.empty() ? std::string() : open_.back().second, node.displayText);
        // The top node is stored with an empty path, so its children's paths start at their own
        // captions.
        open_.emplace_back(level, open_.empty() ? std::string() : path);
        if (!node.argumentText.empty())
            pages_.push_back({node.argumentText, path});
        if (node.argumentText == treekeys::MemoryTop)
            BankBranch(path);
    }

    void BankBranch(const std::string& parent)
    {
        const std::string operation = store_.Line(treekeys::BankOperation, 0);
        const std::string bankLine = store_.Line(treekeys::Bank, 0);
        const char* suffix = ModelSuffix(modelType_);
        // With no bank operation, a single node formatted with bank 0 stands for the memory
        // channels.
        if (operation == treekeys::NoBankOperation) {
            Add(FormatTextAndNumber(bankLine, suffix, 0), parent, std::nullopt);
            return;
        }
        Add(operation, parent, std::nullopt);
        for (int bank = 0; bank < BankCount(modelType_); ++bank)
            Add(FormatTextAndNumber(bankLine, suffix, bank), parent, bank);
    }

    void Add(const std::string& text, const std::string& parent, std::optional<int> bank)
    {
        cmcCellObj node;
        node.ParseNext(text, nullptr, &basic_);
        const std::string caption = bank ? BankNodeLabel(image_, *bank) : node.displayText;
        pages_.push_back({node.argumentText, Join(parent, caption)});
    }

    // A bank's caption keeps its name's padding, which the tree shows as nothing.
    static std::string Join(const std::string& parent, std::string caption)
    {
        // An all-space caption becomes empty, because npos + 1 wraps to 0.
        caption.erase(caption.find_last_not_of(' ') + 1);
        return parent.empty() ? caption : parent + PathSeparator + caption;
    }

    cmcGTex& store_;
    const std::uint8_t* image_;
    int modelType_;
    bool digital_;
    cmcCellObj basic_;
    std::vector<std::pair<int, std::string>> open_;
    int removedLevel_ = -1;
    std::vector<TreePage> pages_;
};

} // namespace

std::vector<TreePage> TreePages(cmcGTex& store, const std::uint8_t* image, int modelType)
{
    return TreeWalk(store, image, modelType).Pages();
}
