#pragma once
// The help window: a tool window over the help pages with Contents, Back and Forward buttons.
// Help Contents opens it on the contents page; context help opens it on the cell's page near
// the mouse pointer.
#include <QWidget>
#include <string>

#include "help/HelpFolder.h"

class HelpBrowser;
class QAction;

class cuiHelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit cuiHelpWindow(QWidget* parent = nullptr);

    // Shows the page and brings the window up; a missing page shows the missing-page text.
    void ShowPage(const HelpFolder& folder, const std::string& page);
    HelpBrowser& Browser() { return *browser_; }

    // The size a new help window takes: lines 0 of "GI_Sys_HtmlHelp_Popup_Width" and "_Height".
    static QSize DefaultSize();

private:
    void UpdateButtons();

    HelpBrowser* browser_;
    QAction* back_;
    QAction* forward_;
    HelpFolder folder_{""};
};
