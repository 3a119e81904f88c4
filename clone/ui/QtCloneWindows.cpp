/*
 * Implements CloneWindows over Qt widgets held by QPointer, so a deleted widget reads as null and
 * each method skips it. ShowProgress creates the progress window as a child of the main window,
 * and CloseProgress deletes it.
 */
#include "clone/ui/QtCloneWindows.h"

#include "platform/ui/Screens.h"

QtCloneWindows::QtCloneWindows(QWidget* mainWindow, std::function<QWidget*()> toolWindow,
                               std::function<int()> filledCells, ProgressHooks hooks)
    : main_(mainWindow), toolWindow_(std::move(toolWindow)), filledCells_(std::move(filledCells)),
      hooks_(std::move(hooks))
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
    // Disabling the main window disables its child windows too: the progress window's Cancel
    // stays usable.
    if (progress_)
        progress_->setEnabled(true);
}

void QtCloneWindows::SetToolWindowEnabled(bool enabled)
{
    // The tool window is asked for on each call, and none open is skipped.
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
    // A second ShowProgress keeps the window already shown.
    if (progress_)
        return;
    progress_ = new CloneProgressWindow(filledCells_, hooks_.cancel, hooks_.cancelText, main_);
    // The step text and bar are set before the window first appears.
    RepaintProgress();
    progress_->show();
    CenterOverOwner(*progress_, main_);
}

void QtCloneWindows::RepaintProgress()
{
    if (!progress_)
        return;
    if (hooks_.step)
        progress_->SetStep(hooks_.step());
    progress_->Box()->repaint();
}

void QtCloneWindows::CloseProgress()
{
    if (progress_) {
        progress_->hide();
        // The QPointer turns null on delete, so a later ShowProgress makes a new window and the
        // destructor's call does nothing.
        delete progress_;
    }
}
