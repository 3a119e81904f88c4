#pragma once
// The memory channel window: the channel the bank page focuses, shown as a sheet of its own in
// the main window's memory channel pane, whose frame docks there or floats as a tool window.
// It follows the bank page (events 51 and 52), steps through the bank with Next and Prev,
// moving the bank page's focus with it (event 35) or keeping the steps for the next bank page
// (event 55), and gives its sheet the bank and row it shows, which its cells take from their
// capsules. Close, Escape, the frame's close box and events 1 and 47 close it; it then deletes
// itself.
#include <QWidget>
#include <memory>
#include <string>

#include "core/MchWindowFrame.h"
#include "core/MchWindowSteps.h"

class MainPanes;
class QCheckBox;
class QPushButton;
class cmcGTex;
class cuiDockPane;
class cuiSheet;
class indEnviron;
struct cmcEvent;

class iuiMchWin : public QWidget {
    Q_OBJECT
public:
    // Shows bank `bank` at channel `row` in the memory channel pane of `panes`.
    iuiMchWin(MainPanes& panes, indEnviron& settings, cmcGTex& store, const QList<QIcon>* images, int bank, int row);
    ~iuiMchWin() override;

    int Bank() const { return steps_.Bank(); }
    int Row() const { return steps_.Row(); }
    cuiSheet& Sheet() { return *sheet_; }
    cuiDockPane& Frame() { return frame_; }
    bool Floating() const;
    // The user works in it: the help follows its cells then.
    bool Active() const;
    QPushButton& CloseButton() { return *close_; }
    QPushButton& NextButton() { return *next_; }
    QPushButton& PreviousButton() { return *previous_; }
    QCheckBox& FloatCheck() { return *floatCheck_; }

    void Next();
    void Previous();
    void Close();

signals:
    // The window closed; it is deleted once control returns to the event loop.
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    static void OnEvent(void* context, const cmcEvent& event);
    void Handle(const cmcEvent& event);
    void MakeSheet(const std::string& name, bool rebuilt);
    void GiveRow();
    void Refresh();
    void Rebuild();
    void Step(bool moved, int step);
    void ShowPane();
    void Undock();
    void FrameFloated(bool floating);
    void PlaceFloatingFrame();
    void LimitFloatingFrame();
    bool OverDockSite() const;
    void PlaceButtons();
    MchWindow::ButtonStrip Strip() const;
    ScreenRect FloatingBounds();
    void StoreRecord(bool open);

    MainPanes& panes_;
    cuiDockPane& frame_;
    indEnviron& settings_;
    cmcGTex& store_;
    const QList<QIcon>* images_;
    MchWindowSteps steps_;
    std::string sheetName_;
    std::string positionKey_;
    std::unique_ptr<cuiSheet> sheet_;
    QWidget* strip_;
    QPushButton* close_;
    QPushButton* next_;
    QPushButton* previous_;
    QCheckBox* floatCheck_;
    QSize dockedMinimum_;
    MchWindow::DragDocking dragDocking_;
    bool wasFloating_ = false;
    bool closed_ = false;
};
