#include "sheets/ui/MenuKeys.h"

#include "sheets/MenuShortcut.h"

QKeySequence ShortcutSequence(const std::string& text)
{
    const std::optional<ShortcutParts> parts = ParseShortcutText(text);
    if (!parts)
        return {};
    const QKeySequence sequence =
        QKeySequence::fromString(QString::fromStdString(parts->PortableText()), QKeySequence::PortableText);
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
        return {};
    return sequence;
}
