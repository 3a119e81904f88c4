#pragma once
// The in-place editor a sheet opens over a cell: a borderless multi-line editor without word
// wrap, at most 1024 characters. It edits and reports; what a commit does is the sheet's. Enter,
// Up and Down commit, Escape cancels, Page Up and Page Down commit and go on to the grid, and
// losing the focus while open commits (a menu opening over it is no loss). Every key it takes
// stays with it: a modifier pressed alone never reaches the sheet.
#include <QPlainTextEdit>
#include <functional>

class cuiCellEditor : public QPlainTextEdit {
public:
    static constexpr int MaxCharacters = 1024;

    enum class Exit { Commit, CommitUp, CommitDown, Cancel, CommitPageUp, CommitPageDown };

    explicit cuiCellEditor(QWidget* parent);

    // The sheet's answers. Detach before the sheet goes, so that a focus change on the way
    // does not act on half of it.
    std::function<void(Exit)> exitKey;
    std::function<void()> focusLost;
    void Detach();

    // Shows the editor over `box` (in its parent's coordinates) with the text and the selection.
    void Open(const QRect& box, const QFont& font, const QString& text, int caretStart, int caretLength);
    // Hides it without a word to the sheet; the keyboard, if it had it, goes to `keyboardTo`.
    void Close(QWidget* keyboardTo);
    bool IsOpen() const { return open_; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // Characters that may still be added in place of the selection.
    int Room() const;

    bool open_ = false;
};
