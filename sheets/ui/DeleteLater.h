#pragma once
// Keeps a value alive until control is back in the event loop. Menus and toolbars are rebuilt
// from inside the handlers of their own items, so what an item's handler is still using must
// not die under it.
#include <QObject>
#include <utility>

template <typename T>
class LaterHolder final : public QObject {
public:
    explicit LaterHolder(T value) : value_(std::move(value)) {}

private:
    T value_;
};

template <typename T>
void DeleteLater(T value)
{
    (new LaterHolder<T>(std::move(value)))->deleteLater();
}
