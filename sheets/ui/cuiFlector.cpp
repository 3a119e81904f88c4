#include "sheets/ui/cuiFlector.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVBoxLayout>

#include "base/EventNumbers.h"
#include "base/Globals.h"
#include "base/Placement.h"
#include "base/cmcEvMan.h"
#include "model/CellServices.h"
#include "model/HandleCell.h"
#include "overlay/cmcGTex.h"
#include "platform/ui/Cp1252.h"
#include "platform/ui/Screens.h"
#include "sheets/ui/cuiSheet.h"

namespace {

constexpr int EscapeKey = 27;

// The key as the cells know it: Escape, Enter, or a character of the code page's lower half.
int KeyCode(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Escape)
        return EscapeKey;
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        return CellKey::Enter;
    const QString text = key.text();
    return text.size() == 1 && text[0].unicode() < 0x80 ? text[0].unicode() : 0;
}

void SetScrollBars(cuiGrid& grid, Qt::ScrollBarPolicy policy)
{
    grid.setHorizontalScrollBarPolicy(policy);
    grid.setVerticalScrollBarPolicy(policy);
}

} // namespace

cuiFlector::cuiFlector(const cmcCellCapsule& opening, std::uint32_t itemCell, std::int32_t value, cmcGTex& store,
                       std::string listKey)
    : cuiFlector(opening, std::move(listKey))
{
    Open(std::make_unique<cuiSheet>(this, OwnerCapsule(), itemCell, value, store, listKey_, Images()));
}

cuiFlector::cuiFlector(const cmcCellCapsule& opening, std::string listKey)
    : QWidget(opening.grid, Qt::Popup | Qt::FramelessWindowHint),
      owner_(opening.owner),
      listKey_(std::move(listKey)),
      images_(static_cast<const QList<QIcon>*>(opening.imageList)),
      opening_(opening)
{
    // The opening capsule's rectangle belongs to the action that opened the popup; a popup
    // result and a follow-up popup need it for longer.
    if (opening.rect) {
        rect_ = *opening.rect;
        opening_.rect = &rect_;
    }
    setWindowTitle(FromCp1252(Globals::Lang().Line("GI_Sys_AppTitle", 0)));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

cuiFlector::~cuiFlector()
{
    if (!ended_)
        Globals::EvMan().RemoveListener(&cuiFlector::OnEvent, this);
    sheet_.reset();
}

void cuiFlector::Open(std::unique_ptr<cuiSheet> sheet)
{
    sheet_ = std::move(sheet);
    sheet_->SetPopup(true);
    layout()->addWidget(sheet_.get());
    sheet_->Build();
    cuiGrid& grid = sheet_->Grid();
    grid.installEventFilter(this);
    grid.viewport()->installEventFilter(this);
    FitAndPlace();
    grid.setFocus(Qt::PopupFocusReason);
    Globals::EvMan().AddListener(&cuiFlector::OnEvent, this);
}

// The window is shown before it is measured: only a shown window lays its grid out at once.
// Nothing is painted before the event loop runs, so the first picture is already in place.
void cuiFlector::FitAndPlace()
{
    const QPoint cellTopLeft = opening_.grid->viewport()->mapToGlobal(QPoint(rect_.left, rect_.top));
    const ScreenRect cell{cellTopLeft.x(), cellTopLeft.y(), cellTopLeft.x() + rect_.right - rect_.left,
                          cellTopLeft.y() + rect_.bottom - rect_.top};
    const ScreenRect work = WorkAreaNearest((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);

    cuiGrid& grid = sheet_->Grid();
    SetScrollBars(grid, Qt::ScrollBarAlwaysOff);
    // The window follows the sheet's totals, however small, rather than the grid's own minimum.
    grid.setMinimumSize(1, 1);
    move(cell.left, cell.bottom);
    show();
    QSize size = sheet_->NeededSize();
    if (size.width() > work.Width() || size.height() > work.Height()) {
        SetScrollBars(grid, Qt::ScrollBarAlwaysOn);
        size = sheet_->NeededSize();
        size = size.boundedTo(QSize(work.Width(), work.Height()));
    }
    resize(size);
    const ScreenPoint at = PlaceNextToCell(cell, size.width(), size.height(), work);
    move(at.x, at.y);

    const GridCell focused = grid.Current();
    grid.SetLeftCol(grid.FixedCols());
    grid.SetTopRow(grid.FixedRows());
    grid.MoveColRow(focused.col, focused.row, true, true);
}

void cuiFlector::Choose(GridCell at)
{
    HandBack(sheet_->CellAt(at), at);
}

void cuiFlector::HandBack(cmcCellObj& chosen, GridCell at)
{
    cuiGrid& grid = sheet_->Grid();
    const QRect cellRect = grid.CellRect(at.col, at.row);
    const CellRect itemRect{cellRect.left(), cellRect.top(), cellRect.right() + 1, cellRect.bottom() + 1};
    cmcCellCapsule item;
    item.parent = &opening_;
    item.owner = &grid;
    item.grid = &grid;
    item.cell = &chosen;
    item.imageList = images_;
    item.rect = &itemRect;
    item.sheet = sheet_.get();

    cmcCellCapsule result = opening_;
    result.parent = &item;
    result.inputKind = CellInput::Popup;
    // The window goes after the choice has been handed on, when it is destroyed. Hidden now, it
    // would leave the application without an active window until a follow-up popup shows, and
    // an application that loses activation closes every popup, the follow-up with it.
    End();
    // The choice may change what the opening cell's help is about (a key's function).
    const cmcCellObj opening = opening_.cell ? *opening_.cell : cmcCellObj{};
    HandleCell(nullptr, result, 1);
    if (CellHelp* help = Cells::Services().help; help && opening_.cell)
        help->FollowCell(opening);
}

bool cuiFlector::PreviewKey(int key)
{
    if (key == EscapeKey) {
        Release();
        return true;
    }
    if (key == CellKey::Enter) {
        ChooseFocused();
        return true;
    }
    return false;
}

void cuiFlector::ChooseFocused()
{
    const GridCell at = sheet_->Grid().Current();
    if (!ended_ && sheet_->IsSelectable(at))
        Choose(at);
}

void cuiFlector::Release()
{
    hide();
}

bool cuiFlector::eventFilter(QObject* watched, QEvent* event)
{
    if (!sheet_)
        return false;
    cuiGrid& grid = sheet_->Grid();
    if (watched == &grid && event->type() == QEvent::KeyPress) {
        const int code = KeyCode(*static_cast<QKeyEvent*>(event));
        return code != 0 && PreviewKey(code);
    }
    if (watched != grid.viewport())
        return false;
    // Only mouse events are cast: the viewport gets every other kind too.
    const auto mouse = [event] { return static_cast<QMouseEvent*>(event); };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        pressed_ = mouse()->button() == Qt::LeftButton;
        return false;
    case QEvent::MouseButtonRelease: {
        // A click in the list chooses: the press moved the focus to the cell under the mouse.
        if (mouse()->button() != Qt::LeftButton || !std::exchange(pressed_, false))
            return false;
        const QPoint at = mouse()->position().toPoint();
        if (grid.MouseCoord(at.x(), at.y()) == grid.Current())
            ChooseFocused();
        return true;
    }
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

void cuiFlector::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        Release();
    else
        QWidget::keyPressEvent(event);
}

void cuiFlector::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    End();
}

void cuiFlector::End()
{
    if (std::exchange(ended_, true))
        return;
    Globals::EvMan().RemoveListener(&cuiFlector::OnEvent, this);
    deleteLater();
}

void cuiFlector::OnEvent(void* context, const cmcEvent& event)
{
    auto* popup = static_cast<cuiFlector*>(context);
    const bool forOwner = event.value == EvArg(popup->owner_);
    switch (event.code) {
    case ev::OwnerClosing:
        if (forOwner)
            popup->Release();
        break;
    case ev::FinishEdit:
        popup->Release();
        break;
    case ev::RequestEditorOpen:
        if (forOwner && event.mode == EvMode::Request)
            Globals::EvMan().Answer(1, 0);
        break;
    default:
        break;
    }
}
