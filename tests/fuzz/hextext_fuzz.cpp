// Hexadecimal text reaches the conversions from settings and from the radio: any bytes must
// convert without a crash, and text must survive the round trip.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/HexText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);

    const cmcBuff bytes = HexToBytes(input.c_str());
    if (bytes.Length() > static_cast<int>(input.size()))
        std::abort();

    (void)HexToText(input);
    if (HexToText(TextToHex(input)) != input)
        std::abort();
    return 0;
}
