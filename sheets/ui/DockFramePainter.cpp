/*
 * Paints the dock frames whose geometry Edge and Grabber compute, in colours taken from the
 * palette passed in. Each raised edge is two polylines, the light one first and the shadow one
 * after. A grabber is its bars painted as edges, plus a close box filled with the inactive button
 * colour, given an edge and crossed.
 */
#include "sheets/ui/DockFramePainter.h"

#include <QPainter>
#include <QPalette>
#include <QPolygon>

namespace DockFrame {

namespace {
QPolygon Polyline(const std::array<FramePoint, 3>& points)
{
    QPolygon line;
    for (const auto& point : points)
        line << QPoint(point.x, point.y);
    return line;
}

// The fill and the edge both stop one pixel short of the box's right and bottom values, so they
// cover the same area; the cross sits three pixels inside the fill on every side.
void PaintCloseBox(QPainter& painter, const QPalette& palette, FrameRect box)
{
    const QRect rect(QPoint(box.left, box.top), QPoint(box.right - 1, box.bottom - 1));
    painter.fillRect(rect, palette.color(QPalette::Inactive, QPalette::Button));
    PaintEdge(painter, palette, {box.left, box.top, box.right - 1, box.bottom - 1});
    // The cross of a close button, drawn in the inactive text colour.
    painter.setPen(palette.color(QPalette::Inactive, QPalette::ButtonText));
    const QRect cross = rect.adjusted(3, 3, -3, -3);
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.topRight(), cross.bottomLeft());
}
} // namespace

FrameRect FromQRect(const QRect& rect) { return {rect.left(), rect.top(), rect.right(), rect.bottom()}; }

void PaintEdge(QPainter& painter, const QPalette& palette, FrameRect bar)
{
    // Light is drawn before shadow, so wherever the two polylines share a point, the shadow colour
    // is the one left.
    const RaisedEdge edge = Edge(bar);
    painter.setPen(palette.color(QPalette::Light));
    painter.drawPolyline(Polyline(edge.light));
    painter.setPen(palette.color(QPalette::Dark));
    painter.drawPolyline(Polyline(edge.shadow));
}

void PaintGrabber(QPainter& painter, const QPalette& palette, FrameRect frame)
{
    const GrabberFrame grabber = Grabber(frame);
    for (const FrameRect& bar : grabber.bars)
        PaintEdge(painter, palette, bar);
    PaintCloseBox(painter, palette, grabber.closeBox);
}

} // namespace DockFrame
