/*
 * Converts Windows-1252 byte strings to Qt text and back, one unit at a time, through the shared
 * code table, so the lengths always match; a UTF-16 unit that has no byte becomes '?'.
 */
#include "platform/ui/Cp1252.h"

#include "platform/Cp1252Codes.h"

QString FromCp1252(const std::string& text)
{
    QString result;
    result.reserve(static_cast<qsizetype>(text.size()));
    for (char c : text)
        result.append(QChar(Cp1252Character(static_cast<unsigned char>(c))));
    return result;
}

std::string ToCp1252(const QString& text)
{
    std::string result;
    result.reserve(static_cast<size_t>(text.size()));
    for (QChar qc : text)
        result += static_cast<char>(Cp1252Byte(qc.unicode()).value_or('?'));
    return result;
}
