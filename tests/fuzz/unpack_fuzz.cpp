// Radio-region bytes from files and radios reach unpacking, the image checks and normalization:
// any bytes must pass them without a crash or an access outside the image. The input replaces
// the pool header of a packed image (0x0200 on), and what follows the header is written where
// that header places the directory, so that short inputs reach the directory entries.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "model/ImageChecks.h"
#include "model/ImagePacking.h"
#include "model/NormalizeImage.h"
#include "model/cmcEeprom.h"

namespace {

constexpr int Header = 0x0200;
constexpr int HeaderLength = 0x28;
constexpr int RadioEnd = 0x7D80;

// A packed image with channels, aliases and every table filled with varied bytes.
const cmcEeprom& BaseImage()
{
    static cmcEeprom image;
    if (image.Size() == 0) {
        image.Resize(cmcEeprom::ImageSize);
        uint8_t* p = image.Data();
        for (int i = RadioEnd; i < image.Size(); ++i)
            p[i] = static_cast<uint8_t>(i * 7 + (i >> 8));
        p[0xB9EE] = 0;
        p[0xB9EF] = 16;   // one bank of 16 channels
        std::memset(p + 0xB9F0, 0, 14);
        p[0xD1CF] = 0;
        p[0xD1D0] = 20;   // 20 aliases
        Pack(image, 3);
    }
    return image;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Kept between runs: the copies below reuse their buffers instead of fresh pages.
    static cmcEeprom image;
    static cmcEeprom defaults;
    image.Assign(BaseImage());
    uint8_t* p = image.Data();
    const size_t header = std::min<size_t>(size, HeaderLength);
    if (header > 0)
        std::memcpy(p + Header, data, header);
    const int directory = p[0x0226] << 8 | p[0x0227];
    if (size > header && directory < RadioEnd)
        std::memcpy(p + directory, data + header,
                    std::min<size_t>(size - header, static_cast<size_t>(RadioEnd - directory)));

    const int modelType = static_cast<int>(size % 4);
    (void)CheckImage(image, true);
    (void)CheckImage(image, false);

    defaults.Assign(image);
    UnpackDefaults(defaults);

    NormalizeImage(image, defaults, modelType, NormalizeMode::AfterLoad);
    if (ModelTypeOfImage(image) > 3)
        std::abort();
    // A normalized image packs and unpacks again without reaching outside the image.
    Pack(image, modelType);
    Unpack(image);
    return 0;
}
