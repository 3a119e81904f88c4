#pragma once
// Monitor queries for placement: the work area (screen without panels and docks) of the
// monitor nearest to a point.
#include "base/Placement.h"

class QRect;
class QWidget;

ScreenRect WorkAreaNearest(int x, int y);
ScreenRect PrimaryWorkArea();

ScreenRect ToScreenRect(const QRect& rect);

// Centres a shown window by its frame over its owner's frame (over itself without an owner),
// held inside the work area of the monitor under the owner's centre.
void CenterOverOwner(QWidget& window, const QWidget* owner);
