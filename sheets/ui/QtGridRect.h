#pragma once
// Grid rectangles (inclusive edges) as Qt rectangles and back.
#include <QRect>

#include "sheets/GridGeometry.h"

inline GridRect ToGridRect(const QRect& r) { return {r.left(), r.top(), r.right(), r.bottom()}; }

inline QRect ToQRect(const GridRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }
