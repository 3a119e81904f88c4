#pragma once
// The windows a clone operation touches, as the clone manager sees them; the GUI implements
// this on its main window, its tool windows and the "Cloning" progress window.
class CloneWindows {
public:
    virtual ~CloneWindows() = default;

    virtual void SetMainWindowEnabled(bool enabled) = 0;
    // The tool window that is open, if any.
    virtual void SetToolWindowEnabled(bool enabled) = 0;
    virtual void FocusMainWindow() = 0;
    // Shows the progress window centred over the main window, unless one is shown already.
    virtual void ShowProgress() = 0;
    virtual void RepaintProgress() = 0;
    // Hides and destroys the progress window, if one is shown.
    virtual void CloseProgress() = 0;
};
