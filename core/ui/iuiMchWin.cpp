/*
 * Builds a widget that sits inside the channel pane's dock frame, with a sheet above a hand-placed
 * strip of buttons and a lock check box. steps_ holds the bank and row, and every row-showing cell
 * of the sheet gets the row as its argument. Events arrive through the static OnEvent trampoline
 * and go to Handle. The placement and grid position are stored in the settings under positionKey_
 * by StoreRecord. An event filter on the frame follows floating, docking and drag moves. Close
 * stores the record, hides the frame, emits closed and schedules deletion, and the destructor
 * finishes the teardown.
 */
#include "core/ui/iuiMchWin.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/EventNumbers.h"
#include "base/Globals.h"
#include "base/cmcEvMan.h"
#include "cells/CellIds.h"
#include "core/indEnviron.h"
#include "core/ui/MainPanes.h"
#include "model/CellServices.h"
#include "model/cmcEeprom.h"
#include "overlay/cmcGTex.h"
#include "platform/ui/Cp1252.h"
#include "platform/ui/Screens.h"
#include "sheets/ui/cuiDockPane.h"
#include "sheets/ui/cuiSheet.h"
#include "sheets/ui/iuiSheet.h"

namespace {

constexpr const char* ButtonTexts = "GI_AppInd_MchWin_Button";
enum ButtonLine { CloseLine = 0, NextLine = 1, PreviousLine = 2, FloatLine = 3 };

// Read on each call, so a step uses the controller's image at the moment of the click.
const std::uint8_t* Image() { return Cells::Controller().CurrentImage().Data(); }

// Windows are named in events by their address as an integer, and Handle compares OwnerClosing
// values in this form.
std::intptr_t EventArgument(const QWidget* widget) { return reinterpret_cast<std::intptr_t>(widget); }

// The two channel-window categories plus the cell with id CL_MchWin_No; GiveRow hands each of
// these the current row.
bool ShowsTheRow(const cmcCellObj& cell)
{
    return cell.category == CT_Mch_Win || cell.category == CT_Mch_Win_Pmr446 || cell.cell == CL_MchWin_No;
}

// Top-level windows report screen coordinates in geometry(), while children report parent-relative
// ones and so are mapped from their own origin. A widget 300 wide at x 50 gives left 50 and right
// 350.
ScreenRect GlobalRect(const QWidget& widget)
{
    const QRect area = widget.isWindow() ? widget.geometry() : QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
    return {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

} // namespace

// The order matters. The sheet must exist before StoreRecord reads its grid, and FrameFloated sets
// wasFloating_ from the frame's real state before the filter starts passing frame events. Undock
// comes last so that PlaceFloatingFrame can size the frame from the built sheet.
iuiMchWin::iuiMchWin(MainPanes& panes, indEnviron& settings, cmcGTex& store, const QList<QIcon>* images, int bank,
                     int row)
    : panes_(panes), frame_(*panes.ChannelPane()), settings_(settings), store_(store), images_(images),
      steps_(bank, row), sheetName_(MchWindow::SheetName(Cells::Controller().ModelVariant())),
      positionKey_(sheetName_), strip_(new QWidget(this)),
      close_(new QPushButton(FromCp1252(store.Line(ButtonTexts, CloseLine)), strip_)),
      next_(new QPushButton(FromCp1252(store.Line(ButtonTexts, NextLine)), strip_)),
      previous_(new QPushButton(FromCp1252(store.Line(ButtonTexts, PreviousLine)), strip_)),
      floatCheck_(new QCheckBox(FromCp1252(store.Line(ButtonTexts, FloatLine)), strip_))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(strip_);
    // With NoFocus, clicking a button leaves keyboard focus where it was.
    for (QPushButton* button : {close_, next_, previous_})
        button->setFocusPolicy(Qt::NoFocus);
    floatCheck_->setFocusPolicy(Qt::NoFocus);
    floatCheck_->setChecked(MchWindow::DockingLocked(settings_.dockFloatCheck));
    connect(close_, &QPushButton::clicked, this, &iuiMchWin::Close);
    connect(next_, &QPushButton::clicked, this, &iuiMchWin::Next);
    connect(previous_, &QPushButton::clicked, this, &iuiMchWin::Previous);
    // The new value is derived from the current dockFloatCheck through WithDockingLocked rather
    // than replacing it outright.
    connect(floatCheck_, &QCheckBox::toggled, this, [this](bool locked) {
        settings_.dockFloatCheck = MchWindow::WithDockingLocked(settings_.dockFloatCheck, locked);
    });
    // The frame's close box goes through Close like the button and Escape do, so every close
    // stores the same record.
    connect(&frame_, &cuiDockPane::closeRequested, this, &iuiMchWin::Close);

    frame_.setWindowTitle(FromCp1252(store.Line("GI_Sys_AppTitle", 0)));
    frame_.SetContent(this);
    dockedMinimum_ = frame_.minimumSize();
    MakeSheet(sheetName_, false);
    StoreRecord(true);
    PlaceButtons();
    FrameFloated(frame_.IsFloating());
    frame_.installEventFilter(this);
    settings_.mchWindowOpened = true;
    // This object is passed as context and OnEvent casts it back, so the listener must be removed
    // before the object is gone; Close and the destructor both remove it.
    Globals::EvMan().AddListener(&iuiMchWin::OnEvent, this);
    if (!settings_.mchWinDocks)
        Undock();
}

// Deleted without a Close, the program is ending: where it was is stored, "MCH View" stays.
iuiMchWin::~iuiMchWin()
{
    Globals::EvMan().RemoveListener(&iuiMchWin::OnEvent, this);
    frame_.removeEventFilter(this);
    if (!closed_)
        StoreRecord(false);
    sheet_.reset();
    settings_.mchWindowOpened = false;
    // The frame is named by address, in the same form Handle matches against the main window.
    Globals::EvMan().Send(ev::OwnerClosing, 0, EventArgument(&frame_));
    Globals::EvMan().Send(ev::SettingsChanged);
}

bool iuiMchWin::Floating() const { return frame_.IsFloating(); }

bool iuiMchWin::Active() const
{
    // Focus anywhere in the sheet or the strip counts; no focused widget, or one in another
    // window, gives false.
    const QWidget* focused = QApplication::focusWidget();
    return focused && isAncestorOf(focused);
}

// A fresh open or a variant change builds a cuiSheet, and a rebuild builds an iuiSheet that
// reopens at the grid cell and scroll stored in the record. The old sheet is destroyed before the
// new one is made.
void iuiMchWin::MakeSheet(const std::string& name, bool rebuilt)
{
    sheet_.reset();
    sheetName_ = name;
    if (rebuilt)
        sheet_ = std::make_unique<iuiSheet>(this, nullptr, 0, 0, store_, name, images_);
    else
        sheet_ = std::make_unique<cuiSheet>(this, nullptr, 0, 0, store_, name, images_);
    sheet_->SetBank(steps_.Bank());
    // Only a rebuild reads the record, which Rebuild has just stored from the old sheet.
    if (const datWindowPosition* record = rebuilt ? settings_.FindWindowPosition(positionKey_) : nullptr) {
        const MchWindow::SheetSpot spot = MchWindow::SpotOf(*record);
        sheet_->SetRememberedFocus(spot.column, spot.row, spot.leftColumn, spot.topRow);
    }
    // Index 0 puts the sheet above the strip, and stretch 1 gives it all the extra height.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, sheet_.get(), 1);
    sheet_->Build();
    sheet_->show();
    // Build runs first so that the grid's cells exist for GiveRow to fill.
    GiveRow();
}

void iuiMchWin::GiveRow()
{
    sheet_->SetBank(steps_.Bank());
    cuiGrid& grid = sheet_->Grid();
    // Every cell is visited, so each row-showing cell gets the row; the full redraw then shows it.
    for (int row = 0; row < grid.RowCount(); ++row)
        for (int col = 0; col < grid.ColCount(); ++col)
            if (cmcCellObj& cell = sheet_->CellAt({col, row}); ShowsTheRow(cell))
                cell.argument = steps_.Row();
    sheet_->RedrawScope(RedrawScope::All);
}

// The variant may have changed since the sheet was made.
void iuiMchWin::Refresh()
{
    const std::string name = MchWindow::SheetName(Cells::Controller().ModelVariant());
    // Only a different sheet name forces a new sheet; otherwise the existing sheet just takes the
    // new bank and row.
    if (name != sheetName_)
        MakeSheet(name, false);
    else
        GiveRow();
}

// A new language or font size: the sheet is made again where it was left, showing the same
// channel.
void iuiMchWin::Rebuild()
{
    // This store captures the current cell and scroll so that MakeSheet can restore them in the
    // rebuilt sheet.
    StoreRecord(true);
    MakeSheet(sheetName_, true);
    StoreRecord(false);
}

// Next and Previous report whether the position changed, and Step does nothing when it did not.
void iuiMchWin::Next() { Step(steps_.Next(Image()), +1); }

void iuiMchWin::Previous() { Step(steps_.Previous(Image()), -1); }

void iuiMchWin::Step(bool moved, int step)
{
    if (!moved)
        return;
    Refresh();
    // The bank page is asked to move its focused row by the same step. When Request returns false,
    // the step is kept in steps_ instead.
    if (!Globals::EvMan().Request(ev::StepFocusedRow, 0, step))
        steps_.KeepStep(step);
}

void iuiMchWin::Close()
{
    // Close is reached from the button, Escape, the close box and several events, so a second call
    // must not store or emit again.
    if (closed_)
        return;
    closed_ = true;
    // During shutdown mchView is left as it is; only a close while the program runs clears it.
    if (!settings_.closing)
        settings_.mchView = 0;
    StoreRecord(false);
    Globals::EvMan().RemoveListener(&iuiMchWin::OnEvent, this);
    // A floating frame is docked back before it hides, so it stays docked in the pane.
    if (Floating())
        panes_.SetFloating(&frame_, false);
    frame_.hide();
    settings_.mchWindowOpened = false;
    emit closed();
    // Close often runs inside this widget's own signal or event handler, so deletion waits for the
    // event loop. The destructor then sees closed_ and skips its own store.
    deleteLater();
}

void iuiMchWin::ShowPane()
{
    // The lock check box only matters for a floating frame.
    floatCheck_->setVisible(Floating());
    frame_.show();
}

void iuiMchWin::Undock()
{
    // A frame that already floats keeps its place instead of being moved again.
    if (Floating())
        return;
    panes_.SetFloating(&frame_, true);
    PlaceFloatingFrame();
}

// The last floating bounds when there are any; else as wide as the sheet, half the screen
// high, centred over the main window and, where there is room, just above it.
void iuiMchWin::PlaceFloatingFrame()
{
    const datWindowPosition* record = settings_.FindWindowPosition(positionKey_);
    // A record counts only with a positive width and height and a state that RestorableState
    // accepts; otherwise the default placement below is used.
    if (record && record->width > 0 && record->height > 0 && MchWindow::RestorableState(record->state)) {
        const ScreenRect bounds = MchWindow::BoundsOf(*record);
        frame_.setGeometry(bounds.left, bounds.top, bounds.Width(), bounds.Height());
        LimitFloatingFrame();
        return;
    }
    const QWidget& owner = *panes_.window();
    const ScreenRect ownerRect = GlobalRect(owner);
    const ScreenRect work = WorkAreaNearest(ownerRect.left, ownerRect.top);
    const int width = sheet_->NeededSize().width();
    // With a work area 1040 high and a strip 30 high, the height is 1040 / 2 + 30 = 550.
    const int height = work.Height() / 2 + Strip().height;
    const ScreenPoint centred = CenterOver(width, height, ownerRect, work);
    frame_.setGeometry(centred.x, centred.y, width, height);
    LimitFloatingFrame();
    const int frameHeight = frame_.height();
    // The frame moves above the owner only when its top lies above the owner's bottom and there is
    // room above. With the owner's top at 600, the work area's top at 0 and a frame 550 high, it
    // moves to y 50, with its bottom on the owner's top.
    if (frame_.y() < ownerRect.bottom && ownerRect.top - work.top >= frameHeight) {
        const ScreenRect above{frame_.x(), ownerRect.top - frameHeight, frame_.x() + frame_.width(), ownerRect.top};
        // MoveInside still keeps the shifted rectangle within the work area.
        const ScreenPoint at = MoveInside(above, work);
        frame_.move(at.x, at.y);
    }
}

// A floating frame is never smaller than its button strip allows, and stays on the screen.
void iuiMchWin::LimitFloatingFrame()
{
    const MchWindow::FrameSize minimum = MchWindow::MinimumSize(Strip(), close_->sizeHint().width());
    frame_.setMinimumSize(minimum.width, minimum.height);
    // Each side keeps the larger of its current size and the minimum.
    frame_.resize(std::max(frame_.width(), minimum.width), std::max(frame_.height(), minimum.height));
    const ScreenRect bounds = GlobalRect(frame_);
    const ScreenPoint at = MoveInside(bounds, WorkAreaNearest(bounds.left, bounds.top));
    // move() places the window's outer frame, which may lie around these bounds.
    if (at.x != bounds.left || at.y != bounds.top)
        frame_.move(frame_.pos() + QPoint(at.x - bounds.left, at.y - bounds.top));
}

void iuiMchWin::FrameFloated(bool floating)
{
    // ParentChange fires even when floating does not change, so only a real change acts.
    if (floating == wasFloating_)
        return;
    wasFloating_ = floating;
    floatCheck_->setVisible(floating);
    if (floating) {
        // Drag docking stays disarmed until the queued call, which arms it with whether the frame
        // starts out over the dock site.
        dragDocking_.Disarm();
        LimitFloatingFrame();
        // After the placing that goes with floating, whoever floated the frame.
        QMetaObject::invokeMethod(this, [this] { dragDocking_.Arm(OverDockSite()); }, Qt::QueuedConnection);
    } else {
        // Once docked, the frame gets back the minimum it had before it floated.
        frame_.setMinimumSize(dockedMinimum_);
    }
}

// The right-hand side of the main window, where the panes dock.
bool iuiMchWin::OverDockSite() const
{
    const QPoint origin = panes_.mapToGlobal(QPoint(panes_.TreeWidth(), 0));
    const QRect site(origin, QSize(panes_.width() - panes_.TreeWidth(), panes_.height()));
    // The site starts at TreeWidth from the panes' left edge and covers their remaining width and
    // full height. Only the frame's top-left corner is tested.
    return site.contains(frame_.geometry().topLeft());
}

bool iuiMchWin::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &frame_) {
        if (event->type() == QEvent::ParentChange)
            FrameFloated(frame_.IsFloating());
        else if (event->type() == QEvent::Move && Floating() &&
                 dragDocking_.Moved(OverDockSite(), MchWindow::DockingLocked(settings_.dockFloatCheck)))
            // Not while the frame is being moved.
            QMetaObject::invokeMethod(this, [this] { panes_.SetFloating(&frame_, false); }, Qt::QueuedConnection);
    }
    // The filter never consumes the event, so the frame handles it as usual.
    return QWidget::eventFilter(watched, event);
}

void iuiMchWin::keyPressEvent(QKeyEvent* event)
{
    // Escape reaches this widget when a focused child leaves the key unused.
    if (event->key() == Qt::Key_Escape) {
        Close();
        return;
    }
    QWidget::keyPressEvent(event);
}

MchWindow::ButtonStrip iuiMchWin::Strip() const
{
    // The strip is laid out from the widest and tallest preferred sizes of the three buttons; the
    // check box is not measured.
    int width = 0;
    int height = 0;
    for (const QPushButton* button : {close_, next_, previous_}) {
        width = std::max(width, button->sizeHint().width());
        height = std::max(height, button->sizeHint().height());
    }
    return MchWindow::LayoutStrip(strip_->width(), width, height);
}

void iuiMchWin::PlaceButtons()
{
    const MchWindow::ButtonStrip strip = Strip();
    // A fixed height lets the layout give the sheet all the remaining space.
    strip_->setFixedHeight(strip.height);
    const auto place = [](QWidget* control, const ScreenRect& box) {
        control->setGeometry(box.left, box.top, box.Width(), box.Height());
    };
    place(close_, strip.close);
    place(next_, strip.next);
    place(previous_, strip.previous);
    place(floatCheck_, strip.floatCheck);
}

void iuiMchWin::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The buttons are placed by hand, so each resize recomputes their boxes from the strip's
    // width.
    PlaceButtons();
}

// The bounds a floating frame had last; a docked frame's place is the pane's, not its own.
ScreenRect iuiMchWin::FloatingBounds()
{
    if (Floating())
        return GlobalRect(frame_);
    // A docked frame keeps the last stored floating bounds so that docking does not overwrite
    // them. With no record, the bounds are an empty rectangle.
    if (const datWindowPosition* record = settings_.FindWindowPosition(positionKey_))
        return MchWindow::BoundsOf(*record);
    return {};
}

void iuiMchWin::StoreRecord(bool open)
{
    cuiGrid& grid = sheet_->Grid();
    const MchWindow::SheetSpot spot{grid.Col(), grid.Row(), grid.LeftCol(), grid.TopRow()};
    // A docked frame is stored with state 0 even when the main window is maximized.
    const int state = Floating() && frame_.isMaximized() ? 2 : 0;
    settings_.StoreWindowPosition(MchWindow::PositionRecord(positionKey_, FloatingBounds(), spot, state, open));
}

void iuiMchWin::OnEvent(void* context, const cmcEvent& event) { static_cast<iuiMchWin*>(context)->Handle(event); }

void iuiMchWin::Handle(const cmcEvent& event)
{
    cmcEvMan& events = Globals::EvMan();
    switch (event.code) {
    case ev::OwnerClosing:
        // Only the main window's own closing closes this window; other owners, such as a frame
        // announced by a destructor, are ignored.
        if (event.value == EventArgument(panes_.window()))
            Close();
        break;
    case ev::MchWindowClose:
        Close();
        break;
    case ev::MchWindowRefresh:
        sheet_->RedrawScope(RedrawScope::All);
        break;
    case ev::MchWindowRebuild:
        Rebuild();
        break;
    case ev::MchWindowShowBank:
        // ShowBank and SelectRow report whether anything changed, and the sheet is refreshed only
        // then.
        if (steps_.ShowBank(Image(), static_cast<int>(event.value)))
            Refresh();
        break;
    case ev::MchWindowSelectRow:
        if (steps_.SelectRow(static_cast<int>(event.value)))
            Refresh();
        break;
    case ev::MchWindowReset:
        steps_.Reset();
        Refresh();
        break;
    case ev::RequestMchWindowPendingRow:
        events.Answer(steps_.TakePending(), 0);
        break;
    case ev::MchPaneShow:
        ShowPane();
        break;
    case ev::MchPaneHide:
        // A docked frame stays visible; only a floating one hides.
        if (Floating())
            frame_.hide();
        break;
    case ev::MchPaneUndock:
        Undock();
        break;
    default:
        break;
    }
}
