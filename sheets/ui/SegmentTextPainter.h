#pragma once
// Draws a radio text in the segment font over a painter: on the grid, on paper, in the print
// preview and in the character editors.
#include <QColor>
#include <QRect>

#include "cells/SegmentText.h"

class QPainter;

// Fills the text's segments in `color` inside `rect`. `scale` is printer dots per screen pixel:
// the outline that closes the gaps between a segment's triangles keeps its width on paper.
void DrawSegmentText(QPainter& painter, const Segchar& font, const SegmentTextRequest& text, const QRect& rect,
                     const QColor& color, double scale = 1.0);

// The same with the font all texts share; nothing when that font was refused.
void DrawSegmentText(QPainter& painter, const SegmentTextRequest& text, const QRect& rect, const QColor& color,
                     double scale = 1.0);
