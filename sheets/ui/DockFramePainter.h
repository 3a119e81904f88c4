#pragma once
// Draws the frames of sheets/DockFrameGeometry.h in the palette's button colours.
#include "sheets/DockFrameGeometry.h"

class QPainter;
class QPalette;
class QRect;

namespace DockFrame {
// The frame rectangle of a widget rectangle (inclusive right and bottom).
FrameRect FromQRect(const QRect& rect);
void PaintEdge(QPainter& painter, const QPalette& palette, FrameRect bar);
// Two raised bars and an inactive close button.
void PaintGrabber(QPainter& painter, const QPalette& palette, FrameRect frame);
} // namespace DockFrame
