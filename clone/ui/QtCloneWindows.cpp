#include "clone/ui/QtCloneWindows.h"

#include "base/Placement.h"
#include "platform/ui/Screens.h"

namespace {

ScreenRect ToScreenRect(const QRect& r)
{
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

} // namespace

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
    // Centred over the main window by its frame, held inside the work area of its monitor.
    const QRect frame = progress_->frameGeometry();
    const QRect over = main_ ? main_->frameGeometry() : frame;
    const QPoint centre = over.center();
    const ScreenPoint at = CenterOver(frame.width(), frame.height(), ToScreenRect(over),
                                      WorkAreaNearest(centre.x(), centre.y()));
    progress_->move(at.x, at.y);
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
