#pragma once
// The line settings a port is opened with, read from a mode text such as "9600,N,8,1", and
// the write time limits that follow from the baud rate.
#include <cstdint>
#include <string_view>

namespace commparity {
enum : uint8_t { None = 0, Odd = 1, Even = 2 };
}
namespace commstop {
enum : uint8_t { One = 0, OneAndHalf = 1, Two = 2 };
}

struct cmcCommMode {
    int baud = 9600;
    uint8_t byteSize = 8;
    uint8_t parity = commparity::None;
    uint8_t stopBits = commstop::One;
};

// Fields separated by ",": baud rate, parity letter, data bits (clamped to 4 ... 8), stop bits
// ("1.5", "2", anything else one). Missing fields keep their defaults; the letters "E" and "O"
// (either case) select even and odd parity, every other letter none.
cmcCommMode ParseCommMode(std::string_view text);

// A write may take a fixed 3000 ms plus this many whole ms per byte (the time of one byte and
// some margin): 10 at 9600 baud, 2 at 38400. A baud rate of 0 or below gives no per-byte time.
int WriteTimeoutPerByteMs(int baud);
// The time limit for handing count bytes to the system.
int WriteTimeoutMs(int baud, int count);
