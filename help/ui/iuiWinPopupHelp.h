#pragma once
// The help pane: shows the help page of the cell the user is on, floating or docked beside the
// sheets (the main window puts it into its help frame, a cuiDockPane that docks or floats). It
// loads the current page when the controller or a sheet asks (events 62 and 63), by the rule of
// PaneLoadRule; links inside it work as in the help window, and the page it ends on becomes the
// current page. A click in it gives the keyboard focus back to the sheet. At most one exists:
// the controller makes it on event 60; on event 61 it deletes itself or, inside the main
// window's frame, leaves the help and waits there to be replaced. The help access outlives it.
#include <QWidget>

#include "base/Placement.h"
#include "help/PaneLoadRule.h"

class HelpBrowser;
class cuiDockPane;
class cuiHtmlHelp;
struct cmcEvent;

class iuiWinPopupHelp : public QWidget {
    Q_OBJECT
public:
    // Without a parent it opens as a window of its own, placed as PlaceFloating says; then it
    // loads the current page.
    iuiWinPopupHelp(cuiHtmlHelp& access, ScreenPoint position, QWidget* parent = nullptr);
    ~iuiWinPopupHelp() override;

    // The window that floats (the pane's own, or the main window's frame around it) goes to
    // `position` (the pointer when either coordinate is 0) with the remembered floating size,
    // kept inside the work area.
    void PlaceFloating(ScreenPoint position);
    // Loads the current page when the load rule says so.
    void LoadCurrentPage();
    // Docked: inside the main window rather than a window of its own.
    bool Docked() const;
    HelpBrowser& Browser() { return *browser_; }

signals:
    // The current page was loaded (not every request loads).
    void PageLoaded();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    static void OnEvent(void* context, const cmcEvent& event);
    void Handle(const cmcEvent& event);
    void PageFollowed();
    // The window that floats, hides and shows: the main window's frame around the pane, else
    // the pane's own window.
    QWidget& Frame();
    cuiDockPane* DockFrame() const;
    void Close();
    void MoveToFloatingPosition();
    void Detach();

    cuiHtmlHelp& access_;
    HelpBrowser* browser_;
    PaneLoadRule loads_;
    bool attached_ = true;
};
