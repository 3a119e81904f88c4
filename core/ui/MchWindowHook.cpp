#include "core/ui/MchWindowHook.h"

#include "core/ui/MainPanes.h"

MchWindowHook::MchWindowHook(MainPanes& panes, indEnviron& settings, cmcGTex& store, const QList<QIcon>* images)
    : panes_(panes), settings_(settings), store_(store), images_(images)
{
}

MchWindowHook::~MchWindowHook() { delete window_; }

void MchWindowHook::Open(cuiDockPane& pane, int bank, int row)
{
    if (window_ || &pane != panes_.ChannelPane())
        return;
    window_ = new iuiMchWin(panes_, settings_, store_, images_, bank, row);
    // Gone for the controller at once, though Qt deletes it a little later.
    connect(window_, &iuiMchWin::closed, this, [this] { window_ = nullptr; });
}
