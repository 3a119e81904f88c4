/*
 * Checks that Windows-1252 text survives a round trip for bytes 1 to 255, that it differs from
 * Latin-1 where Windows does, and that unmappable characters become '?'.
 */
#include <gtest/gtest.h>

#include "platform/ui/Cp1252.h"

TEST(Cp1252, RoundTripsEveryByte)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(ToCp1252(FromCp1252(all)), all);
}

TEST(Cp1252, DiffersFromLatin1WhereWindowsDoes)
{
    EXPECT_EQ(FromCp1252("\x80"), QString(QChar(0x20AC)));
    EXPECT_EQ(FromCp1252("\x93" "Ch" "\x94"), QString::fromUtf8("\u201CCh\u201D"));
    EXPECT_EQ(FromCp1252("\xE9"), QString::fromUtf8("\u00E9"));
    EXPECT_EQ(ToCp1252(QString::fromUtf8("\u2122 \u0416")), "\x99 ?");
}
