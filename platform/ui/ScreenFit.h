#pragma once
// Opening a top-level window inside the screen (base/WindowFit.h).
class QWidget;

// Shrinks a window whose frame would not fit the work area of the monitor nearest its centre
// and moves it inside; a widget that is no window stays. A window not shown yet has no frame:
// room is left for a title bar.
void KeepInsideWorkArea(QWidget& window);
