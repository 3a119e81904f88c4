#include "core/ui/frmMain.h"

#include <QApplication>
#include <QCloseEvent>

#include "core/BetaNotice.h"
#include "core/Globals.h"
#include "core/MessageBox.h"
#include "overlay/cmcGTex.h"
#include "platform/ProgramPath.h"
#include "platform/ui/Cp1252.h"
#include "platform/ui/Screens.h"

TForm1::TForm1(Bounds& saved, QWidget* parent)
    : QMainWindow(parent), saved_(saved),
      images_(LoadImageLists(QString::fromStdString(ProgramDirectory() + "icons")))
{
    QString title = FromCp1252(Globals::Lang().Line("GI_Sys_AppTitle", 0));
    setWindowTitle(title);
    QApplication::setApplicationDisplayName(title);
    setMinimumSize(MinWidth, MinHeight);
    PlaceFromSettings();
}

void TForm1::PlaceFromSettings()
{
    ScreenRect wanted{saved_.left, saved_.top, saved_.left + saved_.width, saved_.top + saved_.height};
    ScreenPoint at = KeepCornersInside(wanted, WorkAreaNearest);
    setGeometry(at.x, at.y, saved_.width, saved_.height);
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
        event->ignore();
        return;
    }
    QRect normal = isMaximized() || isMinimized() ? normalGeometry() : geometry();
    saved_ = {normal.left(), normal.top(), normal.width(), normal.height()};
    event->accept();
}
