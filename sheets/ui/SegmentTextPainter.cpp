/*
 * Paints segment-font text by asking SegmentTextPolygons for triangles inside the target
 * rectangle. Each triangle is filled with the colour and outlined with a pen whose width
 * SegmentPenWidth derives from the scale. The painter's pen and brush are saved before and
 * restored after.
 */
#include "sheets/ui/SegmentTextPainter.h"

#include <QPainter>
#include <QPen>
#include <QPolygon>

#include "cells/SharedSegmentFont.h"
#include "sheets/TextPlacement.h"

void DrawSegmentText(QPainter& painter, const Segchar& font, const SegmentTextRequest& text, const QRect& rect,
                     const QColor& color, double scale)
{
    // The segment area takes exclusive right and bottom edges: a QRect at 0,0 that is 10 wide
    // gives right 10, not 9.
    const SegmentRect area{rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
    const std::vector<SegmentPolygon> polygons = SegmentTextPolygons(font, text, area);
    painter.save();
    painter.setPen(QPen(color, SegmentPenWidth(scale)));
    painter.setBrush(color);
    for (const SegmentPolygon& triangle : polygons) {
        QPolygon polygon;
        for (const SegmentPoint& p : triangle)
            polygon << QPoint(p.x, p.y);
        painter.drawPolygon(polygon);
    }
    painter.restore();
}

void DrawSegmentText(QPainter& painter, const SegmentTextRequest& text, const QRect& rect, const QColor& color,
                     double scale)
{
    // Without a shared font nothing is drawn.
    if (const Segchar* font = SegmentFonts::Shared())
        DrawSegmentText(painter, *font, text, rect, color, scale);
}
