/*
 * Builds the client area: a horizontal splitter holds the tree host and a vertical splitter with
 * the sheet, channel and help panes in that order, and the lower two start hidden. Page and wish
 * changes, splitter moves, floating changes and resizes all restart one zero-interval single-shot
 * timer. Several changes in one pass of the event loop therefore lead to a single
 * UpdatePaneLayout, which asks PaneLayout for a plan, applies it and records the result.
 */
#include "core/ui/MainPanes.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QSplitter>

#include "sheets/ui/cuiDockPane.h"

namespace {
// This floor on the tree pane's width is used both as its minimum width and as the lower bound for
// the width given at construction.
constexpr int MinTreeWidth = 8;

int PaneIndex(StretchPane pane) { return static_cast<int>(pane); }

QSplitter* MakeSplitter(Qt::Orientation orientation, QWidget* parent)
{
    auto* splitter = new QSplitter(orientation, parent);
    splitter->setHandleWidth(PaneLayout::SplitterThickness);
    splitter->setChildrenCollapsible(false);
    splitter->setOpaqueResize(true);
    return splitter;
}
} // namespace

MainPanes::MainPanes(const RememberedPanes& remembered, int treeWidth, QWidget* parent)
    : QWidget(parent), layout_(remembered), treeHost_(new QWidget), outer_(MakeSplitter(Qt::Horizontal, this)),
      right_(MakeSplitter(Qt::Vertical, nullptr)),
      sheet_(new cuiDockPane(cuiDockPane::Frame::TopEdge, QString())),
      channels_(new cuiDockPane(cuiDockPane::Frame::Grabber, QString())),
      help_(new cuiDockPane(cuiDockPane::Frame::Grabber, QString()))
{
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(outer_);
    treeHost_->setMinimumWidth(MinTreeWidth);
    outer_->addWidget(treeHost_);
    outer_->addWidget(right_);
    outer_->setStretchFactor(1, 1);
    // The right side's size of 1 is only a start; its stretch factor of 1 gives it the rest. A
    // given tree width of 3 becomes 8.
    outer_->setSizes({std::max(treeWidth, MinTreeWidth), 1});
    sheet_->SetContent(new QWidget);
    for (cuiDockPane* pane : {sheet_, channels_, help_})
        right_->addWidget(pane);
    for (cuiDockPane* pane : {channels_, help_}) {
        pane->setMinimumHeight(PaneLayout::MinPaneHeight);
        pane->hide();
    }
    connect(channels_, &cuiDockPane::closeRequested, this, &MainPanes::channelPaneClosed);
    connect(help_, &cuiDockPane::closeRequested, this, &MainPanes::helpPaneClosed);
    connect(channels_, &cuiDockPane::floatRequested, this, [this] { SetFloating(channels_, true); });
    connect(help_, &cuiDockPane::floatRequested, this, [this] { SetFloating(help_, true); });
    connect(right_, &QSplitter::splitterMoved, this, &MainPanes::ScheduleLayout);
    idle_.setSingleShot(true);
    idle_.setInterval(0);
    connect(&idle_, &QTimer::timeout, this, &MainPanes::UpdatePaneLayout);
    ScheduleLayout();
}

QWidget* MainPanes::SheetHost() const { return sheet_->Content(); }

void MainPanes::SetPage(PageKind page)
{
    page_ = page;
    ScheduleLayout();
}

void MainPanes::SetWishes(bool channelsWanted, bool helpWanted)
{
    channelsWanted_ = channelsWanted;
    helpWanted_ = helpWanted;
    ScheduleLayout();
}

void MainPanes::ScheduleLayout() { idle_.start(); }

int MainPanes::RightHeight() const { return right_->height(); }

int MainPanes::TreeWidth() const { return outer_->sizes().value(0); }

void MainPanes::WidenTree(int width)
{
    const QList<int> sizes = outer_->sizes();
    if (sizes.size() < 2 || sizes[0] >= width)
        return;
    // The right side gives up what the tree gains but keeps at least 1. With sizes 100 and 500 and
    // a width of 200, the result is 200 and 400.
    outer_->setSizes({width, std::max(sizes[0] + sizes[1] - width, 1)});
}

PaneHeights MainPanes::Heights() const
{
    const QList<int> sizes = right_->sizes();
    // A floating or hidden pane counts as 0 high, even where the splitter still lists a size for
    // it.
    return {sizes.value(0), Shown(channels_) ? sizes.value(1) : 0, Shown(help_) ? sizes.value(2) : 0};
}

bool MainPanes::Shown(const cuiDockPane* pane) const { return !pane->IsFloating() && !pane->isHidden(); }

void MainPanes::UpdatePaneLayout()
{
    if (const auto plan = layout_.Choose(page_, channelsWanted_, helpWanted_, RightHeight(), Heights()))
        Apply(*plan);
    // The result is recorded whether or not a plan was applied, so PaneLayout always holds the
    // heights as they now are.
    layout_.Record(RightHeight(), Heights(), {Shown(channels_), Shown(help_)});
}

void MainPanes::Apply(const PaneLayout::Plan& plan)
{
    // A floating pane stays where the user put it.
    if (!channels_->IsFloating())
        channels_->setVisible(plan.visible.channels);
    if (!help_->IsFloating())
        help_->setVisible(plan.visible.help);
    // The channel pane takes any extra height when it is shown, and the sheet takes it otherwise.
    SetStretch(plan.visible.channels ? StretchPane::Channels : StretchPane::Sheet);
    SetHeights(plan.heights);
}

void MainPanes::SetStretch(StretchPane pane)
{
    for (int index = 0; index < right_->count(); ++index)
        right_->setStretchFactor(index, index == PaneIndex(pane) ? 1 : 0);
}

void MainPanes::SetHeights(PaneHeights heights) { right_->setSizes({heights.sheet, heights.channels, heights.help}); }

void MainPanes::SetFloating(cuiDockPane* pane, bool floating)
{
    if (pane->IsFloating() == floating)
        return;
    // The docked position is taken before reparenting, so a pane that floats appears where it was
    // docked.
    const QRect docked(pane->mapToGlobal(QPoint(0, 0)), pane->size());
    if (floating) {
        pane->setParent(window(), Qt::Tool);
        pane->setGeometry(docked);
        pane->show();
    } else
        right_->insertWidget(pane == channels_ ? 1 : 2, pane);
    // The set of panes in the splitter has changed, so the layout PaneLayout recorded no longer
    // holds.
    layout_.Invalidate();
    ScheduleLayout();
}

void MainPanes::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A plan returned for the resize is applied at once, and the full layout still follows on the
    // timer.
    if (const auto plan = layout_.OnMainResize(page_, Heights())) {
        SetStretch(plan->stretch);
        SetHeights(plan->heights);
    }
    ScheduleLayout();
}
