#pragma once
// The navigation tree: one node per line of the overlay's tree body, each node holding its cell,
// whose display text is the caption, whose image is the icon and whose argument text names the
// page the node opens. A change of the selected node is reported after the change delay, so
// that running over nodes with the arrow keys does not open every page on the way; rebuilding
// blocks the signals, so it never reports a change.
#include <QList>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cells/cmcCellObj.h"

class QIcon;
class cmcGTex;

class cuiTree : public QTreeWidget {
public:
    // The icons that mark a node, drawn over its own icon.
    static constexpr int FirstMarkImage = 8;  // a setting at odds with another
    static constexpr int SecondMarkImage = 9; // a value out of range
    enum class Mark { None, First, Second };

    // `images` is the tree image list (not owned, may be null).
    cuiTree(QWidget* parent, cmcGTex& store, std::string name, const QList<QIcon>* images);
    ~cuiTree() override;
    cuiTree(const cuiTree&) = delete;
    cuiTree& operator=(const cuiTree&) = delete;

    // Reads the basic cell and the body, fills the tree and expands the first node.
    void Build();

    // Reported after the change delay with the cell of the node then selected.
    void SetChangeHandler(std::function<void(cmcCellObj&)> handler) { onChange_ = std::move(handler); }
    void SetChangeDelay(int milliseconds) { delay_.setInterval(milliseconds); }
    // Reported at once when a node is expanded or collapsed.
    void SetExpandHandler(std::function<void()> handler) { onExpand_ = std::move(handler); }

    // The first node in display order whose page is `descriptor`; nullptr when none is.
    QTreeWidgetItem* FindPage(const std::string& descriptor) const;
    cmcCellObj* CellOf(const QTreeWidgetItem* node) const;
    cmcCellObj* SelectedCell() const;
    // Every node in display order, collapsed branches included.
    std::vector<QTreeWidgetItem*> Nodes() const;
    // The page of every node that has one, in display order.
    std::vector<std::string> Pages() const;
    // The width that shows every node's label whole, collapsed branches included.
    int LabelsWidth() const;

    // A node from a cell text, the last child of `parent` (a root when null).
    QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const std::string& cellText);
    // The first body line containing `text` as a node before `anchor`, unless a node already
    // opens its page. Returns the node, or nullptr when nothing was added.
    QTreeWidgetItem* InsertLineBefore(const std::string& text, QTreeWidgetItem* anchor);
    // Deletes the node's children and their cells.
    void EmptyNode(QTreeWidgetItem* node);
    // Deletes every node whose cell answers true, with its children.
    void RemoveWhere(const std::function<bool(const cmcCellObj&)>& removed);
    void SetCaption(QTreeWidgetItem* node, const std::string& caption);
    void SetImage(QTreeWidgetItem* node, int imageIndex);

    // Clears every node's mark, then gives the first mark to the nodes whose page is in `first`
    // and the second to those in `second` (the second wins), each also to every collapsed node
    // above a marked one, so that a closed branch shows what it hides.
    void MarkNodes(const std::vector<std::string>& second, const std::vector<std::string>& first);
    Mark MarkOf(const QTreeWidgetItem* node) const;

protected:
    cmcGTex& Store() const { return store_; }

private:
    void ReadBody();
    QTreeWidgetItem* MakeNode(const std::string& cellText);
    void Delete(QTreeWidgetItem* node);
    void ForgetCells(QTreeWidgetItem* node);
    void ShowIcon(QTreeWidgetItem* node);
    void SetMark(QTreeWidgetItem* node, Mark mark);
    void MarkWithParents(QTreeWidgetItem* node, Mark mark);
    void ApplyMarks(const std::vector<std::string>& pages, Mark mark);
    void CurrentChanged();
    void DelayEnded();

    cmcGTex& store_;
    std::string name_;
    const QList<QIcon>* images_;
    cmcCellObj basic_;
    std::map<const QTreeWidgetItem*, std::unique_ptr<cmcCellObj>> cells_;
    std::map<const QTreeWidgetItem*, Mark> marks_;
    QTimer delay_;
    std::function<void(cmcCellObj&)> onChange_;
    std::function<void()> onExpand_;
};
