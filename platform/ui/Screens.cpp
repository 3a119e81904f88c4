#include "platform/ui/Screens.h"

#include <QGuiApplication>
#include <QScreen>

#include <climits>

namespace {

ScreenRect FromQRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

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
    long long best = LLONG_MAX;
    for (QScreen* screen : QGuiApplication::screens()) {
        long long d = DistanceSquared(screen->geometry(), x, y);
        if (d < best) {
            best = d;
            nearest = screen;
        }
    }
    return nearest ? FromQRect(nearest->availableGeometry()) : ScreenRect{0, 0, 1024, 768};
}

ScreenRect PrimaryWorkArea()
{
    QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? FromQRect(primary->availableGeometry()) : ScreenRect{0, 0, 1024, 768};
}
