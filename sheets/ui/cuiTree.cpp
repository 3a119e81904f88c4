/*
 * Shows the overlay's tree body as nodes, each owning a parsed cell kept in a map keyed by its
 * item, with an optional mark kept in a second map. Build reads the basic cell and then the body,
 * where the position of each line's '+' gives its depth. Nodes can later be inserted, renamed,
 * re-imaged, marked or deleted. Every deletion goes through Delete, so both maps lose the node and
 * its subtree.
 */
#include "sheets/ui/cuiTree.h"

#include <QHeaderView>
#include <QIcon>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <vector>

#include "cells/ui/CellQtLook.h"
#include "overlay/cmcGTex.h"
#include "platform/ui/Cp1252.h"

namespace {

constexpr int BodyLimit = 2000; // lines of a body without its "#" end
constexpr int IconSize = 16;

struct BodyLine {
    int level;
    std::string cellText;
};

// Room the item view leaves around an icon and a label.
constexpr int LabelPadding = 6;

} // namespace

cuiTree::cuiTree(QWidget* parent, cmcGTex& store, std::string name, const QList<QIcon>* images)
    : QTreeWidget(parent), store_(store), name_(std::move(name)), images_(images)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(IconSize, IconSize));
    // A caption wider than the pane scrolls the tree sideways instead of being cut: the one
    // column is as wide as the widest node on show.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // Single-shot and restarted by every selection change, so a run of changes faster than the
    // interval is reported once, for the node selected when it runs out.
    delay_.setSingleShot(true);
    connect(&delay_, &QTimer::timeout, this, [this] { DelayEnded(); });
    connect(this, &QTreeWidget::currentItemChanged, this, [this] { CurrentChanged(); });
    // Expansion and collapse both go to the same handler, which is given no node; an unset handler
    // is skipped.
    const auto expanded = [this] {
        if (onExpand_)
            onExpand_();
    };
    connect(this, &QTreeWidget::itemExpanded, this, expanded);
    connect(this, &QTreeWidget::itemCollapsed, this, expanded);
}

cuiTree::~cuiTree()
{
    const QSignalBlocker quiet(this);
    clear();
}

void cuiTree::Build()
{
    // Signals stay blocked through the whole rebuild, including the expansion at the end, so
    // neither the change handler nor the expand handler runs.
    const QSignalBlocker quiet(this);
    clear();
    cells_.clear();
    marks_.clear();
    const std::string basicText = store_.Line(name_ + "_BasicCell", 0);
    basic_ = cmcCellObj();
    basic_.ParseNext(basicText, nullptr, nullptr);
    setFont(CellTextFont(basicText));
    QPalette colors = palette();
    colors.setColor(QPalette::Base, CellColorToQColor(basic_.color, colors));
    setPalette(colors);
    ReadBody();
    if (topLevelItemCount() > 0)
        topLevelItem(0)->setExpanded(true);
}

void cuiTree::ReadBody()
{
    // The nodes open at each level: a deeper line starts the children of the line before it.
    std::vector<std::pair<int, QTreeWidgetItem*>> open;
    // Example: lines "+A", " +B", "  +C", " +D", "+E" give levels 0, 1, 2, 1, 0. D pops C and B
    // (levels of 1 or more) and becomes A's child, and E pops everything and becomes a root. Lines
    // without a '+' leave the open stack as it is.
    for (int n = 0; n < BodyLimit; ++n) {
        const std::string line = store_.Line(name_ + "_Body", n);
        if (line.starts_with("#"))
            break;
        const std::size_t plus = line.find('+');
        if (plus == std::string::npos)
            continue;
        const int level = static_cast<int>(plus);
        while (!open.empty() && open.back().first >= level)
            open.pop_back();
        QTreeWidgetItem* node = AddNode(open.empty() ? nullptr : open.back().second, line.substr(plus + 1));
        open.emplace_back(level, node);
    }
}

QTreeWidgetItem* cuiTree::MakeNode(const std::string& cellText)
{
    auto cell = std::make_unique<cmcCellObj>();
    cell->ParseNext(cellText, nullptr, &basic_);
    auto* node = new QTreeWidgetItem();
    node->setText(0, FromCp1252(cell->displayText));
    cells_[node] = std::move(cell);
    ShowIcon(node);
    return node;
}

QTreeWidgetItem* cuiTree::AddNode(QTreeWidgetItem* parent, const std::string& cellText)
{
    QTreeWidgetItem* node = MakeNode(cellText);
    if (parent)
        parent->addChild(node);
    else
        addTopLevelItem(node);
    return node;
}

QTreeWidgetItem* cuiTree::InsertLineBefore(const std::string& text, QTreeWidgetItem* anchor)
{
    if (!anchor)
        return nullptr;
    // Uses the same scan as ReadBody, but takes only the first line that contains text anywhere
    // and has a '+'. Its depth is ignored: the node goes at the anchor's level, just before the
    // anchor.
    for (int n = 0; n < BodyLimit; ++n) {
        const std::string line = store_.Line(name_ + "_Body", n);
        if (line.starts_with("#"))
            return nullptr;
        const std::size_t plus = line.find('+');
        if (line.find(text) == std::string::npos || plus == std::string::npos)
            continue;
        QTreeWidgetItem* node = MakeNode(line.substr(plus + 1));
        // The new node is not in the tree yet, so FindPage can only find an older node with the
        // same page. In that case the new node and its cell are dropped and nothing is added.
        if (FindPage(cells_[node]->argumentText)) {
            cells_.erase(node);
            delete node;
            return nullptr;
        }
        QTreeWidgetItem* parent = anchor->parent();
        if (parent)
            parent->insertChild(parent->indexOfChild(anchor), node);
        else
            insertTopLevelItem(indexOfTopLevelItem(anchor), node);
        return node;
    }
    return nullptr;
}

void cuiTree::EmptyNode(QTreeWidgetItem* node)
{
    const QSignalBlocker quiet(this);
    // Deleting an item takes it out of its parent, so child(0) is always the next child left.
    while (node->childCount() > 0)
        Delete(node->child(0));
}

void cuiTree::RemoveWhere(const std::function<bool(const cmcCellObj&)>& removed)
{
    const QSignalBlocker quiet(this);
    // Nodes() is a snapshot taken before any deletion. A deleted node's descendants are still in
    // it, and the contains check skips them because ForgetCells has already erased their entries.
    for (QTreeWidgetItem* node : Nodes())
        if (cells_.contains(node) && removed(*cells_[node]))
            Delete(node); // its children go with it and are not visited again
}

void cuiTree::Delete(QTreeWidgetItem* node)
{
    // Entries are erased while the children can still be walked. Deleting the item then takes its
    // whole subtree, and the cells go with their map entries.
    ForgetCells(node);
    delete node;
}

void cuiTree::ForgetCells(QTreeWidgetItem* node)
{
    for (int i = 0; i < node->childCount(); ++i)
        ForgetCells(node->child(i));
    cells_.erase(node);
    marks_.erase(node);
}

std::vector<QTreeWidgetItem*> cuiTree::Nodes() const
{
    std::vector<QTreeWidgetItem*> nodes;
    // The iterator walks depth-first in display order and enters collapsed branches too.
    for (QTreeWidgetItemIterator it(const_cast<cuiTree*>(this)); *it; ++it)
        nodes.push_back(*it);
    return nodes;
}

std::vector<std::string> cuiTree::Pages() const
{
    std::vector<std::string> pages;
    for (QTreeWidgetItem* node : Nodes())
        if (const cmcCellObj* cell = CellOf(node); cell && !cell->argumentText.empty())
            pages.push_back(cell->argumentText);
    return pages;
}

int cuiTree::LabelsWidth() const
{
    const QFontMetrics metrics(font());
    int widest = 0;
    for (QTreeWidgetItem* node : Nodes()) {
        // Depth counts ancestors, plus one step when roots are decorated. For example, with an
        // indentation of 20, a decorated root and a 16-pixel icon, a grandchild needs 3*20 + 16 +
        // 6 plus its text width.
        int depth = rootIsDecorated() ? 1 : 0;
        for (const QTreeWidgetItem* up = node->parent(); up; up = up->parent())
            ++depth;
        const int icon = node->icon(0).isNull() ? 0 : iconSize().width() + LabelPadding;
        widest = std::max(widest, depth * indentation() + icon + metrics.horizontalAdvance(node->text(0)));
    }
    return widest + 2 * (frameWidth() + LabelPadding) + verticalScrollBar()->sizeHint().width();
}

QTreeWidgetItem* cuiTree::FindPage(const std::string& descriptor) const
{
    for (QTreeWidgetItem* node : Nodes())
        if (const cmcCellObj* cell = CellOf(node); cell && cell->argumentText == descriptor)
            return node;
    return nullptr;
}

cmcCellObj* cuiTree::CellOf(const QTreeWidgetItem* node) const
{
    const auto found = cells_.find(node);
    return found == cells_.end() ? nullptr : found->second.get();
}

cmcCellObj* cuiTree::SelectedCell() const
{
    return CellOf(currentItem());
}

void cuiTree::SetCaption(QTreeWidgetItem* node, const std::string& caption)
{
    if (cmcCellObj* cell = CellOf(node))
        cell->displayText = caption;
    node->setText(0, FromCp1252(caption));
}

void cuiTree::SetImage(QTreeWidgetItem* node, int imageIndex)
{
    if (cmcCellObj* cell = CellOf(node); cell && cell->imageIndex != imageIndex) {
        cell->imageIndex = imageIndex;
        ShowIcon(node);
    }
}

void cuiTree::ShowIcon(QTreeWidgetItem* node)
{
    const cmcCellObj* cell = CellOf(node);
    // With no image list, no cell, or an index outside the list, the node gets an empty icon.
    if (!images_ || !cell || cell->imageIndex < 0 || cell->imageIndex >= images_->size()) {
        node->setIcon(0, QIcon());
        return;
    }
    const Mark mark = MarkOf(node);
    if (mark == Mark::None) {
        node->setIcon(0, images_->at(cell->imageIndex));
        return;
    }
    // The mark is drawn over the node's own icon, as an overlay image.
    QPixmap picture = images_->at(cell->imageIndex).pixmap(IconSize, IconSize);
    QPainter painter(&picture);
    const int markImage = mark == Mark::Second ? SecondMarkImage : FirstMarkImage;
    if (markImage < images_->size())
        painter.drawPixmap(0, 0, images_->at(markImage).pixmap(IconSize, IconSize));
    painter.end();
    node->setIcon(0, QIcon(picture));
}

cuiTree::Mark cuiTree::MarkOf(const QTreeWidgetItem* node) const
{
    const auto found = marks_.find(node);
    return found == marks_.end() ? Mark::None : found->second;
}

void cuiTree::SetMark(QTreeWidgetItem* node, Mark mark)
{
    if (MarkOf(node) == mark)
        return;
    marks_[node] = mark;
    ShowIcon(node);
}

void cuiTree::MarkWithParents(QTreeWidgetItem* node, Mark mark)
{
    SetMark(node, mark);
    // Every collapsed ancestor is marked, even one above an expanded ancestor, so the mark shows
    // wherever the branch is closed.
    for (QTreeWidgetItem* above = node->parent(); above; above = above->parent())
        if (!above->isExpanded())
            SetMark(above, mark);
}

void cuiTree::ApplyMarks(const std::vector<std::string>& pages, Mark mark)
{
    for (QTreeWidgetItem* node : Nodes())
        if (const cmcCellObj* cell = CellOf(node);
            cell && std::find(pages.begin(), pages.end(), cell->argumentText) != pages.end())
            MarkWithParents(node, mark);
}

void cuiTree::MarkNodes(const std::vector<std::string>& second, const std::vector<std::string>& first)
{
    for (QTreeWidgetItem* node : Nodes())
        SetMark(node, Mark::None);
    ApplyMarks(first, Mark::First);
    ApplyMarks(second, Mark::Second);
}

void cuiTree::CurrentChanged()
{
    if (onChange_)
        delay_.start();
}

void cuiTree::DelayEnded()
{
    // The selection is read when the timer runs out. A cleared selection or a node without a cell
    // reports nothing.
    if (cmcCellObj* cell = SelectedCell(); cell && onChange_)
        onChange_(*cell);
}
