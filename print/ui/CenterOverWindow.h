#pragma once
// Centres a dialog over another window and keeps it inside the nearest work area.
class QWidget;

void CenterOverWindow(QWidget& dialog, const QWidget& over);
