/*
 * A frameless window for editing a segment-font text. It holds a memo of one and a half lines, a
 * live preview of the text in the segment font, a character table sheet, and OK and Cancel
 * buttons. Every memo change is capped, converted into the working text and repainted in the
 * preview, and the table's Flex0 cells insert their character into the memo. Accept delivers the
 * memo text to the opening cell and then Release closes the window; accepted_, cancelled_ and
 * released_ keep the result from being delivered twice. Enter, losing activation and FinishEdit
 * accept, while Escape, the Cancel button and the owner closing cancel.
 */
#include "charedit/ui/cuiFSegText.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "base/Globals.h"
#include "base/cmcEvMan.h"
#include "cells/CellIds.h"
#include "cells/cmcCellObj.h"
#include "cells/ui/CellQtLook.h"
#include "charedit/EditorResult.h"
#include "model/HandleCell.h"
#include "model/RadioText.h"
#include "overlay/cmcGTex.h"
#include "platform/ui/Cp1252.h"
#include "sheets/ui/SegmentTextPainter.h"
#include "sheets/ui/cuiGrid.h"
#include "sheets/ui/cuiSheet.h"

namespace {

constexpr const char* TableSheet = "GI_Sheet_Sel_Text";
constexpr const char* ButtonsKey = "GI_AppInd_Button_OkCancel";
constexpr const char* TitleKey = "GI_Sys_AppTitle";
constexpr int Bevel = 2;
constexpr int Border = 5;
constexpr int CancelToRight = 5;
constexpr int OkToCancel = 8;
constexpr double MemoLines = 1.5;
constexpr int TableShownEighths = 5;
constexpr int Eighths = 8;
// Key codes the table passes in capsule.key: 256 for a click and 27 for Escape.
constexpr std::int32_t ClickKey = 256;
constexpr std::int32_t EscapeKey = 27;
constexpr std::int32_t LastCharacter = 0xFF;

// Printable characters and everything above them.
bool Inserts(std::int32_t key) { return key >= RadioChar::FirstPrintable && key <= LastCharacter; }

} // namespace

// The preview: a black frame and the working text in the segment font.
class cuiFSegText::PreviewBox : public QWidget {
public:
    explicit PreviewBox(cuiFSegText& window) : window_(window) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        // Width minus one and height minus one keep the one-pixel frame inside the widget.
        painter.drawRect(0, 0, width() - 1, height() - 1);
        // Inside the frame, right and bottom two pixels in.
        const QRect inside(QPoint(1, 2), QPoint(width() - 3, height() - 3));
        // Paints working_, which MemoChanged keeps in step with the memo.
        DrawSegmentText(painter, window_.working_, inside, palette().color(QPalette::WindowText));
    }

private:
    cuiFSegText& window_;
};

cuiFSegText::cuiFSegText(QWidget* parent, const cmcCellCapsule& opening, cmcGTex& store,
                         const std::vector<std::uint8_t>& text, bool selectAll, int length, const UserPatterns& user)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), opening_(KeptOpening(opening))
{
    setWindowTitle(FromCp1252(store.Line(TitleKey, 0)));
    // close() deletes the window, so nothing may use it after Release.
    setAttribute(Qt::WA_DeleteOnClose);
    working_.length = length;
    working_.perRow = PreviewPerRow;
    working_.user = user;

    auto* bevel = new QFrame(this);
    bevel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    bevel->setLineWidth(Bevel);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(bevel);
    auto* column = new QVBoxLayout(bevel);
    column->setContentsMargins(Bevel, Bevel, Bevel, Bevel);
    column->setSpacing(0);

    memo_ = new QPlainTextEdit(bevel);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The memo takes the opening cell's font, which is inherited through the cell's models when it
    // has none of its own.
    if (const cmcFont* font = opening_.cell ? opening_.cell->Font() : nullptr)
        memo_->setFont(CellFontToQFont(*font));
    // The memo height is 1.5 font lines plus the frame and the document margin on both sides; the
    // preview is made two pixels taller.
    const int frame = memo_->frameWidth() * 2 + static_cast<int>(memo_->document()->documentMargin() * 2);
    const int memoHeight = static_cast<int>(QFontMetrics(memo_->font()).height() * MemoLines + frame);
    memo_->setFixedHeight(memoHeight);
    memo_->installEventFilter(this);
    column->addWidget(memo_);

    auto* previewPanel = new QWidget(bevel);
    auto* previewLayout = new QVBoxLayout(previewPanel);
    previewLayout->setContentsMargins(Border, Border, Border, Border);
    preview_ = new PreviewBox(*this);
    preview_->setFixedHeight(memoHeight + 2);
    previewLayout->addWidget(preview_);
    column->addWidget(previewPanel);

    auto* tablePanel = new QWidget(bevel);
    auto* tableLayout = new QVBoxLayout(tablePanel);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    table_ = new cuiSheet(tablePanel, &opening_, CellNone, 0, store, TableSheet, nullptr);
    // Every table cell action goes through TableCell to TableAction, with this window as the
    // context.
    table_->SetCellHandler(&cuiFSegText::TableCell, this);
    table_->Build();
    // The vertical scroll bar always shows, so SizeToTable counts its width.
    table_->Grid().setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table_->Grid().setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableLayout->addWidget(table_);
    column->addWidget(tablePanel, 1);

    auto* strip = new QHBoxLayout;
    strip->setContentsMargins(Border, Border, CancelToRight, Border);
    strip->setSpacing(OkToCancel);
    strip->addStretch();
    ok_ = new QPushButton(FromCp1252(store.Line(ButtonsKey, 0)), bevel);
    cancel_ = new QPushButton(FromCp1252(store.Line(ButtonsKey, 1)), bevel);
    ok_->setDefault(true);
    strip->addWidget(ok_);
    strip->addWidget(cancel_);
    column->addLayout(strip);
    connect(ok_, &QPushButton::clicked, this, &cuiFSegText::Accept);
    connect(cancel_, &QPushButton::clicked, this, &cuiFSegText::Cancel);

    // Sizing runs after every widget is in the layout, so adjustSize sees the table panel's fixed
    // size.
    SizeToTable(*tablePanel);

    // The text is set before textChanged is connected, so MemoChanged is then called once by hand
    // to fill working_ and the preview.
    memo_->setPlainText(FromCp1252(RadioTextToEditable(text)));
    connect(memo_, &QPlainTextEdit::textChanged, this, &cuiFSegText::MemoChanged);
    MemoChanged();
    QTextCursor cursor = memo_->textCursor();
    // The caret goes to the end; with selectAll, the anchor stays there and the selection runs
    // back to the start.
    cursor.movePosition(QTextCursor::End);
    if (selectAll)
        cursor.movePosition(QTextCursor::Start, QTextCursor::KeepAnchor);
    memo_->setTextCursor(cursor);
    memo_->setFocus();
    // The listener is added last and is removed both in Release and in the destructor.
    Globals::EvMan().AddListener(&cuiFSegText::OnEvent, this);
}

cuiFSegText::~cuiFSegText()
{
    Globals::EvMan().RemoveListener(&cuiFSegText::OnEvent, this);
}

// The table shows every column and five eighths of its rows.
void cuiFSegText::SizeToTable(QWidget& tablePanel)
{
    cuiGrid& grid = table_->Grid();
    int width = 0;
    for (int col = 0; col < grid.ColCount(); ++col)
        width += grid.ColWidth(col);
    int height = 0;
    for (int row = 0; row < grid.RowCount(); ++row)
        height += grid.RowHeight(row);
    const int frame = 2 * grid.frameWidth();
    tablePanel.setFixedSize(width + frame + grid.verticalScrollBar()->sizeHint().width(),
                            height * TableShownEighths / Eighths + frame);
    adjustSize();
}

void cuiFSegText::MemoChanged()
{
    QString text = memo_->toPlainText();
    // Caps the memo at MaxMemoLength characters, keeping the caret but clamping it to the new end.
    if (text.size() > MaxMemoLength) {
        QTextCursor cursor = memo_->textCursor();
        const int caret = std::min<int>(cursor.position(), MaxMemoLength);
        // Blocks textChanged so that setPlainText does not call this method again.
        const QSignalBlocker quiet(memo_);
        text.truncate(MaxMemoLength);
        memo_->setPlainText(text);
        cursor = memo_->textCursor();
        cursor.setPosition(caret);
        memo_->setTextCursor(cursor);
    }
    // Runs on every change, whether capped or not, so the working bytes follow the memo.
    working_.bytes = RadioTextFromEditable(ToCp1252(text));
    preview_->update();
}

void cuiFSegText::Insert(std::uint8_t character)
{
    const std::uint8_t bytes[] = {character};
    // Inserts at the memo's caret, replacing any selection. The insertion emits textChanged, which
    // updates the preview.
    memo_->textCursor().insertText(FromCp1252(RadioTextToEditable(bytes)));
}

void cuiFSegText::Accept()
{
    // Calls made after a delivery or a release do nothing, since Enter, deactivation and
    // FinishEdit can all reach this point.
    if (accepted_ || released_)
        return;
    // The flag is set before delivering, so any call that reaches Accept again while the result is
    // being handled returns at once.
    accepted_ = true;
    DeliverEditorResult(opening_, ToCp1252(memo_->toPlainText()));
    Release();
}

void cuiFSegText::Cancel()
{
    // The cancel is marked first, so the deactivation caused by closing does not accept.
    cancelled_ = true;
    Release();
}

void cuiFSegText::Release()
{
    if (released_)
        return;
    released_ = true;
    // The listener is removed here, without waiting for deletion, so no further events reach a
    // closing window.
    Globals::EvMan().RemoveListener(&cuiFSegText::OnEvent, this);
    close();
}

bool cuiFSegText::eventFilter(QObject* watched, QEvent* event)
{
    // Return and Escape are taken before the memo sees them, so Return never becomes a new line in
    // the memo.
    if (watched == memo_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Accept();
            return true;
        }
        if (key == Qt::Key_Escape) {
            Cancel();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Clicking elsewhere keeps the text.
void cuiFSegText::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Losing activation accepts unless the window was cancelled; Accept's guard stops a second
    // delivery after a release.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && !cancelled_)
        Accept();
}

void cuiFSegText::OnEvent(void* context, const cmcEvent& event)
{
    auto& window = *static_cast<cuiFSegText*>(context);
    // Events name their owner in value; FinishEdit is the only one handled whatever its owner.
    const bool forOwner = event.value == EvArg(window.opening_.owner);
    if (event.code == ev::FinishEdit) {
        if (window.cancelled_)
            window.Release();
        else
            window.Accept();
    } else if (event.code == ev::OwnerClosing && forOwner) {
        window.Cancel();
    } else if (event.code == ev::RequestEditorOpen && forOwner) {
        Globals::EvMan().Answer(1, 0);
    }
}

std::int32_t cuiFSegText::TableCell(void* context, cmcCellCapsule& capsule, int notify)
{
    // context is the window pointer registered with SetCellHandler.
    return static_cast<cuiFSegText*>(context)->TableAction(capsule, notify);
}

std::int32_t cuiFSegText::TableAction(cmcCellCapsule& capsule, int notify)
{
    const cmcCellObj& cell = *capsule.cell;
    // A table cell with the same number as the cell that opened the editor does nothing.
    if (opening_.cell && cell.cell == opening_.cell->cell)
        return CellResult::Nothing;
    // Cells other than Flex0 go to the common cell handler.
    if (cell.cell != Flex0)
        return HandleCell(nullptr, capsule, notify);
    const std::int32_t key = capsule.key;
    // A Flex0 cell's argument is the character it shows, cut to one byte.
    const auto character = static_cast<std::uint8_t>(cell.argument);
    if (key == CellKey::Space) {
        Insert(character);
    } else if (key == ClickKey) {
        Insert(character);
        memo_->setFocus();
    } else if (key == CellKey::Enter) {
        Accept();
    } else if (key == CellKey::Backspace || key == EscapeKey) {
        memo_->setFocus();
    } else if (Inserts(key)) {
        Insert(static_cast<std::uint8_t>(key));
        memo_->setFocus();
    }
    // The key is consumed so that the sheet does nothing further with it.
    capsule.key = CellKey::None;
    // When the table asks for the cell to be drawn, the canvas gets the cell's character as a
    // single segment glyph and the plain text is cleared.
    if (capsule.canvas) {
        SegmentTextRequest glyph;
        glyph.bytes = {character};
        glyph.length = 1;
        glyph.user = working_.user;
        capsule.canvas->segments = std::move(glyph);
        capsule.text.clear();
    }
    return CellResult::Nothing;
}
