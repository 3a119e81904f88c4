/*
 * Turns the owner's frame into a screen rectangle and lets CenterOver place the dialog over it,
 * within the work area nearest the frame's centre.
 */
#include "print/ui/CenterOverWindow.h"

#include <QWidget>

#include "base/Placement.h"
#include "platform/ui/Screens.h"

void CenterOverWindow(QWidget& dialog, const QWidget& over)
{
    const QRect frame = over.frameGeometry();
    // Right and bottom are left plus width and top plus height, one past the last pixel.
    const ScreenRect rect{frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()};
    const QPoint centre = frame.center();
    const ScreenPoint at = CenterOver(dialog.width(), dialog.height(), rect, WorkAreaNearest(centre.x(), centre.y()));
    dialog.move(at.x, at.y);
}
