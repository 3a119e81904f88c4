#pragma once
// The main window's client area: the tree on the left, a splitter, and on the right the sheet
// pane over the memory channel pane over the help pane. Which of the three show and how high
// comes from core/PaneLayout; Qt has no idle event, so every change arms a single-shot timer
// that applies the layout once the change is over.
#include <QTimer>
#include <QWidget>

#include "core/PaneLayout.h"

class QSplitter;
class cuiDockPane;

class MainPanes : public QWidget {
    Q_OBJECT
public:
    MainPanes(const RememberedPanes& remembered, int treeWidth, QWidget* parent = nullptr);

    QWidget* TreeHost() const { return treeHost_; }
    // The parent of every sheet.
    QWidget* SheetHost() const;
    cuiDockPane* ChannelPane() const { return channels_; }
    cuiDockPane* HelpPane() const { return help_; }

    // The page showing and the view settings "MCH View" and "PHelp View".
    void SetPage(PageKind page);
    void SetWishes(bool channelsWanted, bool helpWanted);
    void SetFloating(cuiDockPane* pane, bool floating);

    // Applies the layout now; the timer calls it after changes.
    void UpdatePaneLayout();
    int TreeWidth() const;
    // Widens the tree's pane to `width` when it is narrower.
    void WidenTree(int width);
    PaneHeights Heights() const;
    const RememberedPanes& Remembered() const { return layout_.Remembered(); }
    int Layout() const { return layout_.LastApplied(); }

signals:
    // The user closed a lower pane with its close box or its floating window's close button.
    void channelPaneClosed();
    void helpPaneClosed();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ScheduleLayout();
    void Apply(const PaneLayout::Plan& plan);
    void SetStretch(StretchPane pane);
    void SetHeights(PaneHeights heights);
    bool Shown(const cuiDockPane* pane) const;
    int RightHeight() const;

    PaneLayout layout_;
    PageKind page_ = PageKind::Top;
    bool channelsWanted_ = false;
    bool helpWanted_ = false;
    QWidget* treeHost_;
    QSplitter* outer_;
    QSplitter* right_;
    cuiDockPane* sheet_;
    cuiDockPane* channels_;
    cuiDockPane* help_;
    QTimer idle_;
};
