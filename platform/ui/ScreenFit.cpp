#include "platform/ui/ScreenFit.h"

#include <QWidget>

#include "base/WindowFit.h"
#include "platform/ui/Screens.h"

namespace {

// What a window manager adds above a window that was never shown: its title bar and borders.
constexpr int UnshownFrameHeight = 32;

} // namespace

void KeepInsideWorkArea(QWidget& window)
{
    if (!window.isWindow())
        return; // a pane docked in the main window moves with it
    const QRect frame = window.frameGeometry();
    const QSize client = window.size();
    QSize extra = frame.size() - client;
    if (!window.isVisible() && extra.isNull())
        extra.setHeight(UnshownFrameHeight);
    const ScreenRect wanted{frame.left(), frame.top(), frame.left() + client.width() + extra.width(),
                            frame.top() + client.height() + extra.height()};
    const QPoint centre = frame.center();
    const ScreenRect fitted = FitInside(wanted, WorkAreaNearest(centre.x(), centre.y()));
    window.resize(fitted.Width() - extra.width(), fitted.Height() - extra.height());
    window.move(fitted.left, fitted.top);
}
