/*
 * Converts between the Windows-1252 byte strings of the cells and the Unicode text of the Qt
 * system clipboard.
 */
#include "model/ui/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/ui/Cp1252.h"

void QtClipboard::SetText(const std::string& text)
{
    QGuiApplication::clipboard()->setText(FromCp1252(text));
}

std::string QtClipboard::Text() const
{
    return ToCp1252(QGuiApplication::clipboard()->text());
}
