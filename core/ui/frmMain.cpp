/*
 * Main window that takes its title, font and starting bounds from the language overlay and the
 * settings, and writes its restored bounds back to the settings when a close goes through. A close
 * passes two gates in order. A disabled window refuses it after calling the refusal callback, and
 * the close query may then keep it open. Only after both does the geometry get stored.
 */
#include "core/ui/frmMain.h"

#include <QApplication>
#include <QCloseEvent>

#include "base/Globals.h"
#include "base/MessageBox.h"
#include "base/ProgramPath.h"
#include "cells/ui/CellQtLook.h"
#include "core/BetaNotice.h"
#include "core/indEnviron.h"
#include "overlay/cmcGTex.h"
#include "platform/ui/Cp1252.h"
#include "platform/ui/Screens.h"

TForm1::TForm1(indEnviron& settings, QWidget* parent)
    : QMainWindow(parent), settings_(settings),
      images_(LoadImageLists(QString::fromStdString(ProgramDirectory() + "icons")))
{
    QString title = FromCp1252(Globals::Lang().Line("GI_Sys_AppTitle", 0));
    setWindowTitle(title);
    QApplication::setApplicationDisplayName(title);
    // CellTextFont sets the height explicitly, so the overlay's height survives the assignment.
    setFont(CellTextFont(Globals::Lang().Line("GI_Form_Main_BasicCell", 0)));
    setMinimumSize(MinWidth, MinHeight);
    PlaceFromSettings();
}

void TForm1::PlaceFromSettings()
{
    const indEnviron& s = settings_;
    // The settings hold left, top, width and height, while the rectangle wants right and bottom
    // edges, so left 100 and width 600 give a right edge of 700.
    ScreenRect wanted{s.mainLeft, s.mainTop, s.mainLeft + s.mainWidth, s.mainTop + s.mainHeight};
    ScreenPoint at = KeepCornersInside(wanted, WorkAreaNearest);
    setGeometry(at.x, at.y, s.mainWidth, s.mainHeight);
}

void TForm1::ShowMain()
{
    show();
    std::string title = Globals::Lang().Line("GI_Sys_AppTitle", 0);
    if (BetaNoticeWanted(Globals::Lang().Line("GI_Sys_BRC", 0)))
        ShowMessage(BetaNoticeText(title), BetaNoticeCaption(title), mb::Ok | mb::IconExclamation);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // A clone operation disables the window; it cannot be closed until the operation ends.
    if (!isEnabled()) {
        if (closeRefusal_)
            closeRefusal_();
        event->ignore();
        return;
    }
    if (closeQuery_ && !closeQuery_()) {
        event->ignore();
        return;
    }
    // While the window is maximized or minimized, geometry() is the current on-screen size, so the
    // restored bounds are stored instead and the constructor later places the window at its normal
    // size.
    QRect normal = isMaximized() || isMinimized() ? normalGeometry() : geometry();
    settings_.mainLeft = normal.left();
    settings_.mainTop = normal.top();
    settings_.mainWidth = normal.width();
    settings_.mainHeight = normal.height();
    event->accept();
}
