/*
 * Checks how a serial mode text of baud, parity, byte size and stop bits is parsed, and how the
 * write timeout scales with baud. Both tests are table driven: each row holds one input and the
 * values expected back, and SCOPED_TRACE tags any failure with that row's input.
 */
#include <gtest/gtest.h>

#include "clone/cmcCommMode.h"

namespace {

TEST(ParseCommMode, ReadsTheFourFields)
{
    // The rows show the parser's rules. Parity letters ignore case, and an unknown letter gives
    // None. Byte size is held to 4 ... 8, so "9" gives 8 and "3" gives 4, and "7x" reads its
    // leading 7. Only the exact text "1.5" gives OneAndHalf, so "1.50" falls back to One. Missing
    // fields take 8, None and One. A baud that is empty or not a number gives 0, and one too large
    // for an int saturates at INT32_MAX.
    const struct {
        const char* text;
        int baud;
        int byteSize;
        int parity;
        int stopBits;
    } cases[] = {
        {"9600,N,8,1", 9600, 8, commparity::None, commstop::One},
        {"9600,n,8,1", 9600, 8, commparity::None, commstop::One},
        {"38400,N,8,1", 38400, 8, commparity::None, commstop::One},
        {"38400,N,8,1.5", 38400, 8, commparity::None, commstop::OneAndHalf},
        {"9600,N,8,2", 9600, 8, commparity::None, commstop::Two},
        {"9600,N,8,1.50", 9600, 8, commparity::None, commstop::One},
        {"9600,N,9,1", 9600, 8, commparity::None, commstop::One},
        {"9600,N,3,1", 9600, 4, commparity::None, commstop::One},
        {"9600,N,7x,1", 9600, 7, commparity::None, commstop::One},
        {"4800,E,7,1", 4800, 7, commparity::Even, commstop::One},
        {"4800,o,7,1", 4800, 7, commparity::Odd, commstop::One},
        {"4800,X,8,1", 4800, 8, commparity::None, commstop::One},
        {" 1200,N,8,1", 1200, 8, commparity::None, commstop::One},
        {"19200", 19200, 8, commparity::None, commstop::One},
        {"19200,E", 19200, 8, commparity::Even, commstop::One},
        {"", 0, 8, commparity::None, commstop::One},
        {"fast,N,8,1", 0, 8, commparity::None, commstop::One},
        {"99999999999999999999,N,8,1", INT32_MAX, 8, commparity::None, commstop::One},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const cmcCommMode mode = ParseCommMode(c.text);
        EXPECT_EQ(mode.baud, c.baud);
        EXPECT_EQ(mode.byteSize, c.byteSize);
        EXPECT_EQ(mode.parity, c.parity);
        EXPECT_EQ(mode.stopBits, c.stopBits);
    }
}

TEST(WriteTimeout, ThreeSecondsPlusWholeMillisecondsPerByte)
{
    // perByte is the whole-millisecond cost of one byte. for1024 is the 3000 ms base plus 1024
    // times that cost. At 115200 the cost truncates to 0, and a zero or negative baud also gives
    // 0, so the total is only the base.
    const struct {
        int baud;
        int perByte;
        int for1024;
    } cases[] = {
        {9600, 10, 3000 + 10 * 1024},
        {38400, 2, 3000 + 2 * 1024},
        {115200, 0, 3000},
        {0, 0, 3000},
        {-9600, 0, 3000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.baud);
        EXPECT_EQ(WriteTimeoutPerByteMs(c.baud), c.perByte);
        EXPECT_EQ(WriteTimeoutMs(c.baud, 1024), c.for1024);
    }
}

} // namespace
