#pragma once
// The maintenance comparison window: the changes since the snapshot, read-only, and a button
// that closes it; modal over the main window. Its texts are the maintenance tool's own, not
// the overlay's.
#include <string>

class QWidget;

void ShowComparisonWindow(QWidget* mainWindow, const std::string& changes);
