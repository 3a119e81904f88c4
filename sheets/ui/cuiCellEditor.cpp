/*
 * Runs the in-place cell editor, a QPlainTextEdit that the sheet shows over a cell and hides
 * again. Open sets the font, the box and the text cut to MaxCharacters, then shows and focuses the
 * editor and places the selection. Close hides it, moving the keyboard elsewhere first. Exit keys
 * go to the exitKey callback instead of editing. Typing and pasting are both held to the room left
 * under the limit, where selected text counts as room. Losing the focus while open calls
 * focusLost, and Detach clears both callbacks.
 */
#include "sheets/ui/cuiCellEditor.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <algorithm>

#include "model/CellEvents.h"
#include "sheets/ui/KeyRoles.h"

namespace {

// Keys the editor keeps from menu shortcuts (the Edit menu's "Enter", for one).
bool KeptFromShortcuts(const QKeyEvent& event)
{
    // These are exactly the keys that keyPressEvent turns into Exit values; any other key may
    // still fire a shortcut.
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

} // namespace

cuiCellEditor::cuiCellEditor(QWidget* parent) : QPlainTextEdit(parent)
{
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves the focus on instead of typing a tab character; while the editor is open, that
    // focus loss reaches focusLost.
    setTabChangesFocus(true);
    // With no margin around the text, it lines up with the box given to Open.
    document()->setDocumentMargin(0);
    hide();
}

void cuiCellEditor::Detach()
{
    // Both callbacks are checked before every call, so once they are empty no key or focus change
    // reaches the sheet.
    exitKey = {};
    focusLost = {};
}

void cuiCellEditor::Open(const QRect& box, const QFont& font, const QString& text, int caretStart, int caretLength)
{
    setFont(font);
    setGeometry(box);
    // Longer text is cut here: 1030 characters keep only the first 1024.
    setPlainText(text.left(MaxCharacters));
    // Undo cannot go back past the text the editor was opened with.
    document()->clearUndoRedoStacks();
    // This is set before the focus moves, so from now on a focus loss counts as leaving the open
    // editor.
    open_ = true;
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
    // The caret is clamped to the text actually shown. With a length of 5, caretStart 8 and
    // caretLength 2 both clamp to 5, which gives an empty selection at the end.
    const int length = static_cast<int>(toPlainText().size());
    const int start = std::clamp(caretStart, 0, length);
    QTextCursor cursor = textCursor();
    cursor.setPosition(start);
    cursor.setPosition(std::clamp(start + caretLength, 0, length), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void cuiCellEditor::Close(QWidget* keyboardTo)
{
    // This is cleared first, so the focus loss caused by moving the keyboard or by hiding does not
    // call focusLost.
    open_ = false;
    // Hiding the focused editor would hand the keyboard to the next widget of the window.
    if (hasFocus() && keyboardTo)
        keyboardTo->setFocus(Qt::OtherFocusReason);
    hide();
}

bool cuiCellEditor::event(QEvent* event)
{
    // Accepting the override makes Qt deliver these keys to the editor as key presses instead of
    // firing a matching shortcut.
    if (event->type() == QEvent::ShortcutOverride && KeptFromShortcuts(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QPlainTextEdit::event(event);
}

void cuiCellEditor::keyPressEvent(QKeyEvent* event)
{
    // A modifier alone is the start of a shifted character, never something for the sheet.
    if (IsModifierKey(event->key())) {
        event->accept();
        return;
    }
    ShowStatusText({});
    // Exit keys never edit the text; without an exitKey they are simply swallowed.
    const auto exit = [this](Exit how) {
        if (exitKey)
            exitKey(how);
    };
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: exit(Exit::Commit); return;
    case Qt::Key_Up: exit(Exit::CommitUp); return;
    case Qt::Key_Down: exit(Exit::CommitDown); return;
    case Qt::Key_Escape: exit(Exit::Cancel); return;
    case Qt::Key_PageUp: exit(Exit::CommitPageUp); return;
    case Qt::Key_PageDown: exit(Exit::CommitPageDown); return;
    default: break;
    }
    // Only a key whose text starts with a printable character adds text, so Backspace and the
    // arrow keys still work at the limit. With 1024 characters and nothing selected, a typed
    // letter is dropped.
    const bool adds = !event->text().isEmpty() && event->text().front().isPrint();
    if (adds && Room() < static_cast<int>(event->text().size()))
        return;
    QPlainTextEdit::keyPressEvent(event);
}

void cuiCellEditor::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    // A focus change to a menu leaves the edit open; any other loss while open asks the sheet to
    // act.
    if (open_ && !IsMenuFocusReason(event->reason()) && focusLost)
        focusLost();
}

int cuiCellEditor::Room() const
{
    // Selected characters will be replaced, so they count as room: 1020 characters with 3 selected
    // leave 1024 - 1020 + 3 = 7.
    const QTextCursor cursor = textCursor();
    const int selected = cursor.selectionEnd() - cursor.selectionStart();
    return MaxCharacters - static_cast<int>(toPlainText().size()) + selected;
}

void cuiCellEditor::insertFromMimeData(const QMimeData* source)
{
    // std::max keeps a negative room away from QString::left, which would return the whole string
    // for a negative count. A source without text inserts nothing.
    if (source && source->hasText())
        insertPlainText(source->text().left(std::max(Room(), 0)));
}
