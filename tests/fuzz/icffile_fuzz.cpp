// Clone files come from anywhere: whatever the text, loading must not crash or index outside
// the image, and a refused file must leave the image exactly as it was.
// The first byte chooses whether a range list is checked; the rest is the file.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "clonefile/cmcIcfFile.h"
#include "model/cmcEeprom.h"

namespace {

// Small, so that mutated addresses often fall past its end.
constexpr int32_t ImageSize = 0x100;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const bool withRanges = data[0] & 1;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    cmcEeprom image;
    image.Resize(ImageSize);
    for (int32_t a = 0; a < ImageSize; ++a)
        image.SetByte(a, static_cast<uint8_t>(a ^ 0x5A));
    cmcEeprom before;
    before.Assign(image);

    cmcIcfFile file;
    file.SetImage(&image);
    file.SetModel(0x5064, 0);
    file.SetMapRevisionHook([](int32_t revision) { return revision < 8; });
    const AddressRange ranges[] = {{0x0000, 0x001F}, {0x0035, 0x0040}};

    const int result = file.LoadText(text, withRanges ? std::optional<AddressRanges>(ranges) : std::nullopt);
    if (result < icf::Ok || result > icf::Data || result == icf::FileAccess)
        std::abort();
    if (result != icf::Ok && image.Differs(before))
        std::abort();
    // A load that passed the range check changed no byte outside the ranges.
    if (result == icf::Ok && withRanges) {
        for (int32_t a = 0; a < ImageSize; ++a) {
            const bool listed = (a >= 0x0000 && a <= 0x001F) || (a >= 0x0035 && a <= 0x0040);
            if (!listed && image.GetByte(a) != before.GetByte(a))
                std::abort();
        }
    }
    if (image.Size() != ImageSize)
        std::abort();
    return 0;
}
