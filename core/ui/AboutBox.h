#pragma once
// The About box: the program's icon, its title and revision, one button that closes it; modal
// over the main window.
class QWidget;

void ShowAboutBox(QWidget* mainWindow);
