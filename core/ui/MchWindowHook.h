#pragma once
// The memory channel window as the main window opens it: at most one, made in the main
// window's memory channel pane on the bank and channel the controller asks for.
#include <QIcon>
#include <QList>
#include <QObject>
#include <QPointer>

#include "core/ui/iuiMchWin.h"
#include "sheets/ui/ChannelWindowHook.h"

class MainPanes;
class cmcGTex;
class indEnviron;

class MchWindowHook final : public QObject, public ChannelWindowHook {
public:
    MchWindowHook(MainPanes& panes, indEnviron& settings, cmcGTex& store, const QList<QIcon>* images);
    ~MchWindowHook() override;
    MchWindowHook(const MchWindowHook&) = delete;
    MchWindowHook& operator=(const MchWindowHook&) = delete;

    // The window while it is open, else nullptr.
    iuiMchWin* Window() const { return window_; }

    // ChannelWindowHook; `pane` is the panes' memory channel pane.
    void Open(cuiDockPane& pane, int bank, int row) override;
    bool IsOpen() const override { return window_ != nullptr; }
    bool IsActive() const override { return window_ && window_->Active(); }

private:
    MainPanes& panes_;
    indEnviron& settings_;
    cmcGTex& store_;
    const QList<QIcon>* images_;
    QPointer<iuiMchWin> window_;
};
