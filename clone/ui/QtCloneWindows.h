#pragma once
// The clone manager's windows in the GUI: the main window, the open tool window and the
// "Cloning" progress window, which this object creates and destroys.
#include <QPointer>
#include <QWidget>

#include <functional>

#include "clone/CloneWindows.h"
#include "clone/ui/CloneProgressWindow.h"

class QtCloneWindows final : public CloneWindows {
public:
    // What the progress window asks of its program besides the bar's filled cells: the line
    // naming the step that runs, read again with each repaint; what its Cancel button does; the
    // button's text.
    struct ProgressHooks {
        std::function<QString()> step;
        std::function<void()> cancel;
        QString cancelText;
    };

    // `toolWindow` gives the tool window that is open (or null); `filledCells` the progress
    // bar's filled cells.
    QtCloneWindows(QWidget* mainWindow, std::function<QWidget*()> toolWindow,
                   std::function<int()> filledCells, ProgressHooks hooks = {});
    ~QtCloneWindows() override;
    QtCloneWindows(const QtCloneWindows&) = delete;
    QtCloneWindows& operator=(const QtCloneWindows&) = delete;

    void SetMainWindowEnabled(bool enabled) override;
    void SetToolWindowEnabled(bool enabled) override;
    void FocusMainWindow() override;
    void ShowProgress() override;
    void RepaintProgress() override;
    void CloseProgress() override;

    CloneProgressWindow* Progress() const { return progress_; }

private:
    QPointer<QWidget> main_;
    std::function<QWidget*()> toolWindow_;
    std::function<int()> filledCells_;
    ProgressHooks hooks_;
    QPointer<CloneProgressWindow> progress_;
};
