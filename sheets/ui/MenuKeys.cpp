/*
 * Turns a menu item's shortcut text into the key sequences its action answers to. The text is
 * parsed, rebuilt in portable form and read back by the toolkit, and the result is then widened
 * for Redo and Return.
 */
#include "sheets/ui/MenuKeys.h"

#include "sheets/MenuShortcut.h"

QList<QKeySequence> ShortcutSequences(const std::string& text)
{
    const std::optional<ShortcutParts> parts = ParseShortcutText(text);
    if (!parts)
        return {};
    const QKeySequence sequence =
        QKeySequence::fromString(QString::fromStdString(parts->PortableText()), QKeySequence::PortableText);
    // Only a single chord that the toolkit recognises is kept; a sequence of several chords or an
    // unknown key gives no shortcut.
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
        return {};
    // Redo answers to both keys programs use for it, whatever the desktop's own list holds.
    const QList<QKeySequence> redo{QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
    // The parsed key stays first. For example, Ctrl+Shift+Z gives Ctrl+Shift+Z and then Ctrl+Y.
    if (redo.contains(sequence)) {
        QList<QKeySequence> both{sequence};
        for (const QKeySequence& key : redo)
            if (key != sequence)
                both.append(key);
        return both;
    }
    if (sequence[0].key() != Qt::Key_Return)
        return {sequence};
    // The added Enter keeps Return's modifiers, so Ctrl+Return also answers as Ctrl+Enter.
    return {sequence, QKeySequence(QKeyCombination(sequence[0].keyboardModifiers(), Qt::Key_Enter))};
}
