#pragma once
// Overlay and radio texts are Windows-1252 bytes; Qt speaks UTF-16. These are the only
// conversions between the two.
#include <QString>
#include <string>

QString FromCp1252(const std::string& text);
// Characters without a Windows-1252 code become '?'.
std::string ToCp1252(const QString& text);
