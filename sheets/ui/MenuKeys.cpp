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
    if (sequence[0].key() != Qt::Key_Return)
        return {sequence};
    return {sequence, QKeySequence(QKeyCombination(sequence[0].keyboardModifiers(), Qt::Key_Enter))};
}
