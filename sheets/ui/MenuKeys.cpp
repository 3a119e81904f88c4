#include "sheets/ui/MenuKeys.h"

#include "sheets/MenuShortcut.h"

QList<QKeySequence> ShortcutSequences(const std::string& text)
{
    const std::optional<ShortcutParts> parts = ParseShortcutText(text);
    if (!parts)
        return {};
    const QKeySequence sequence =
        QKeySequence::fromString(QString::fromStdString(parts->PortableText()), QKeySequence::PortableText);
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
        return {};
    // An item on a key of a standard command answers to all of the platform's keys for it
    // (Redo: Ctrl+Y and Ctrl+Shift+Z).
    for (const QKeySequence::StandardKey command : {QKeySequence::Undo, QKeySequence::Redo})
        if (const QList<QKeySequence> keys = QKeySequence::keyBindings(command); keys.contains(sequence)) {
            QList<QKeySequence> ordered{sequence};
            for (const QKeySequence& key : keys)
                if (key != sequence)
                    ordered.append(key);
            return ordered;
        }
    if (sequence[0].key() != Qt::Key_Return)
        return {sequence};
    return {sequence, QKeySequence(QKeyCombination(sequence[0].keyboardModifiers(), Qt::Key_Enter))};
}
