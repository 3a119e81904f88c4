#pragma once
// The program's access to its help: Help Contents, context help for a cell near the mouse
// pointer, and the help page that follows the current cell into the help pane. It owns the help
// window and the state the help pane shares with it; the controller makes one and installs it
// as the cells' help service.
#include <QSize>
#include <memory>
#include <string>

#include "help/HelpFolder.h"
#include "help/HelpHost.h"
#include "model/CellServices.h"

class cuiHelpWindow;
class iuiWinPopupHelp;

class cuiHtmlHelp final : public CellHelp {
public:
    enum class Result { Shown = 0, HelpMissing = 1, TopicMissing = 2 };

    explicit cuiHtmlHelp(HelpHost& host);
    ~cuiHtmlHelp() override;
    cuiHtmlHelp(const cuiHtmlHelp&) = delete;
    cuiHtmlHelp& operator=(const cuiHtmlHelp&) = delete;

    // Help Contents: the contents page in the help window. A missing help is reported.
    Result ShowContents();
    // Context help for the focused cell of the main window (the Help command and its key).
    void ShowFocusedCellHelp();
    // Context help: the cell's page near the pointer (in the help window unless the host shows
    // it in its help pane), the help pane shown (event 66 with 2) and the help view turned on.
    // A missing help or page is reported.
    void ShowContextHelp(const cmcCellObj& cell) override;
    // The same for the page showing in the main window, by its sheet; the contents page when no
    // page shows or the page has no help of its own.
    void ShowPageHelp() override;
    // The current page becomes the cell's; an open help pane is asked to load it (event 63).
    void FollowCell(const cmcCellObj& cell) override;

    HelpState& State() { return state_; }
    HelpHost& Host() { return host_; }
    // The help of the current language.
    HelpFolder Folder() const { return HelpFolder::OfLanguage(); }

    // The size of a floating help pane: the remembered one, else the help window's default.
    QSize FloatingSize() const;

    // The help pane registers itself while it exists; at most one does.
    void SetPane(iuiWinPopupHelp* pane) { pane_ = pane; }
    iuiWinPopupHelp* Pane() const { return pane_; }
    // Null until the help window was first shown.
    cuiHelpWindow* Window() const { return window_.get(); }

private:
    // Whether the cell has a page; the current page becomes it (empty when none).
    bool LookUp(const cmcCellObj& cell);
    Result ShowContext(const HelpFolder& folder, bool found);
    cuiHelpWindow& OpenWindow();
    void PlaceAtPointer(bool inWindow);
    static void Report(Result result, const HelpFolder& folder);

    HelpHost& host_;
    HelpState state_;
    iuiWinPopupHelp* pane_ = nullptr;
    std::unique_ptr<cuiHelpWindow> window_;
};
