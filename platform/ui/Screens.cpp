/*
 * Finds monitors for window placement by asking Qt for its screens and turning their available
 * geometry into edge-based ScreenRects. CenterOverOwner combines these with CenterOver from the
 * placement code.
 */
#include "platform/ui/Screens.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <climits>

namespace {

// Zero when the point lies inside r; otherwise the squared distance to the nearest edge. For
// example, the point (1930, 10) beside a screen whose right() is 1919 gives 121.
long long DistanceSquared(const QRect& r, int x, int y)
{
    long long dx = x < r.left() ? r.left() - x : (x > r.right() ? x - r.right() : 0);
    long long dy = y < r.top() ? r.top() - y : (y > r.bottom() ? y - r.bottom() : 0);
    return dx * dx + dy * dy;
}

} // namespace

ScreenRect WorkAreaNearest(int x, int y)
{
    QScreen* nearest = QGuiApplication::primaryScreen();
    // Ties keep the earlier screen, because only a strictly smaller distance replaces it.
    long long best = LLONG_MAX;
    for (QScreen* screen : QGuiApplication::screens()) {
        long long d = DistanceSquared(screen->geometry(), x, y);
        if (d < best) {
            best = d;
            nearest = screen;
        }
    }
    // With no screen at all, the fallback is a 1024 by 768 area at the origin.
    return nearest ? ToScreenRect(nearest->availableGeometry()) : ScreenRect{0, 0, 1024, 768};
}

ScreenRect PrimaryWorkArea()
{
    QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? ToScreenRect(primary->availableGeometry()) : ScreenRect{0, 0, 1024, 768};
}

ScreenRect ToScreenRect(const QRect& r)
{
    // QRect's right() and bottom() are last pixels, so the edges are built from width and height
    // instead.
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void CenterOverOwner(QWidget& window, const QWidget* owner)
{
    const QRect frame = window.frameGeometry();
    const QRect over = owner ? owner->frameGeometry() : frame;
    const QPoint centre = over.center();
    const ScreenPoint at = CenterOver(frame.width(), frame.height(), ToScreenRect(over),
                                      WorkAreaNearest(centre.x(), centre.y()));
    window.move(at.x, at.y);
}
