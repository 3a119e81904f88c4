/*
 * Runs a pane that draws its dock frame only while it is a child widget and keeps its layout's top
 * margin equal to that frame's height. Whether the pane is docked is read from isWindow each time,
 * and a parent change recomputes the margin, so switching between docked and floating needs no
 * other call. A press on the close box, a double-click on the grabber and closing the pane's own
 * window all become signals for the owner to handle.
 */
#include "sheets/ui/cuiDockPane.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "sheets/ui/DockFramePainter.h"

namespace {
// Room for the sheet pane's raised edge.
constexpr int TopEdgeHeight = 2;

bool InRect(const FrameRect& rect, QPoint point)
{
    // All four edges count as inside, so right and bottom are inclusive.
    return point.x() >= rect.left && point.x() <= rect.right && point.y() >= rect.top && point.y() <= rect.bottom;
}
} // namespace

cuiDockPane::cuiDockPane(Frame frame, const QString& title, QWidget* parent)
    : QWidget(parent), frame_(frame), layout_(new QVBoxLayout(this))
{
    setWindowTitle(title);
    layout_->setSpacing(0);
    UpdateMargins();
}

void cuiDockPane::SetContent(QWidget* content)
{
    // A content that deleted itself has already turned content_ null, so it is not deleted twice.
    if (content_)
        delete content_;
    content_ = content;
    layout_->addWidget(content_);
}

void cuiDockPane::UpdateMargins()
{
    int top = 0;
    if (Docked())
        top = frame_ == Frame::Grabber ? DockFrame::GrabberHeight : TopEdgeHeight;
    layout_->setContentsMargins(0, top, 0, 0);
}

void cuiDockPane::paintEvent(QPaintEvent*)
{
    if (!Docked())
        return;
    QPainter painter(this);
    const FrameRect frame = DockFrame::FromQRect(rect());
    if (frame_ == Frame::TopEdge)
        DockFrame::PaintEdge(painter, palette(), DockFrame::SheetTopEdge(frame));
    else
        DockFrame::PaintGrabber(painter, palette(), frame);
}

void cuiDockPane::mousePressEvent(QMouseEvent* event)
{
    if (Docked() && frame_ == Frame::Grabber && event->button() == Qt::LeftButton &&
        InRect(DockFrame::Grabber(DockFrame::FromQRect(rect())).closeBox, event->position().toPoint())) {
        emit closeRequested();
        return;
    }
    QWidget::mousePressEvent(event);
}

void cuiDockPane::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Only the grabber strip reacts, the same height that UpdateMargins reserves at the top.
    if (Docked() && frame_ == Frame::Grabber && event->position().y() < DockFrame::GrabberHeight) {
        emit floatRequested();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

// A floating pane's own window is closed: the owner decides what closing means.
void cuiDockPane::closeEvent(QCloseEvent* event)
{
    // Ignoring the event means Qt does not close the window itself; closing is left to whoever
    // handles closeRequested.
    event->ignore();
    emit closeRequested();
}

void cuiDockPane::changeEvent(QEvent* event)
{
    // Reparenting switches the pane between docked and floating, which changes the margin.
    if (event->type() == QEvent::ParentChange)
        UpdateMargins();
    QWidget::changeEvent(event);
}
