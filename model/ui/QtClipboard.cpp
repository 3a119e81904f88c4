#include "model/ui/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/ui/Cp1252.h"

void QtClipboard::SetText(const std::string& text)
{
    QGuiApplication::clipboard()->setText(FromCp1252(text));
}
