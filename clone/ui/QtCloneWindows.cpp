#include "clone/ui/QtCloneWindows.h"

#include "platform/ui/Screens.h"

QtCloneWindows::QtCloneWindows(QWidget* mainWindow, std::function<QWidget*()> toolWindow,
                               std::function<int()> filledCells)
    : main_(mainWindow), toolWindow_(std::move(toolWindow)), filledCells_(std::move(filledCells))
{
}

QtCloneWindows::~QtCloneWindows()
{
    CloseProgress();
}

void QtCloneWindows::SetMainWindowEnabled(bool enabled)
{
    if (main_)
        main_->setEnabled(enabled);
}

void QtCloneWindows::SetToolWindowEnabled(bool enabled)
{
    if (QWidget* tool = toolWindow_ ? toolWindow_() : nullptr)
        tool->setEnabled(enabled);
}

void QtCloneWindows::FocusMainWindow()
{
    if (main_) {
        main_->activateWindow();
        main_->setFocus();
    }
}

void QtCloneWindows::ShowProgress()
{
    if (progress_)
        return;
    progress_ = new CloneProgressWindow(filledCells_, main_);
    progress_->show();
    CenterOverOwner(*progress_, main_);
}

void QtCloneWindows::RepaintProgress()
{
    if (progress_)
        progress_->Box()->repaint();
}

void QtCloneWindows::CloseProgress()
{
    if (progress_) {
        progress_->hide();
        delete progress_;
    }
}
