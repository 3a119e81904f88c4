#include "model/ImageChecks.h"

#include <cstdlib>
#include <cstring>

#include "base/Globals.h"
#include "model/ImageBytes.h"
#include "model/ImagePacking.h"
#include "model/PoolBlocks.h"
#include "model/cmcEeprom.h"
#include "overlay/cmcGTex.h"

namespace {
constexpr int HeaderModelCode = 0x0100;
constexpr int HeaderFormat = 0x0102;
constexpr int HeaderSignature = 0x0200;
constexpr int HeaderRevision = 0x0208;
constexpr uint8_t MaxHeaderRevision = 7;
constexpr int HeaderModelCopy = 0x020A;
constexpr int ModelFlags = 0xB9FE;
constexpr int DataGeneration = 0xBFB0;

bool HasSignature(const uint8_t* at)
{
    return std::memcmp(at, pool::Signature, sizeof pool::Signature) == 0;
}
} // namespace

int CheckImage(const cmcEeprom& image, bool strict)
{
    if (image.Size() < cmcEeprom::ImageSize)
        return 1;
    const uint8_t* p = image.Data();
    if (GetWord(p, HeaderModelCode) != model::ModelCode || p[HeaderFormat] != 1 ||
        p[HeaderRevision] > MaxHeaderRevision)
        return 1;
    if (!strict)
        return 0;
    if (!HasSignature(p + HeaderSignature) || GetWord(p, HeaderModelCopy) != model::ModelCode)
        return 1;
    return PoolEndsWithSignature(image) ? 0 : 1;
}

bool IsNewerData(const cmcEeprom& image)
{
    if (std::atoi(Globals::Lang().Line("GI_Sys_LockoutNewerData", 0).c_str()) == 0)
        return false;
    cmcEeprom copy;
    copy.Assign(image);
    Unpack(copy);
    return copy.Size() >= cmcEeprom::ImageSize && copy.Data()[DataGeneration] > 1;
}

int ModelTypeOfImage(const cmcEeprom& image)
{
    if (image.Size() < cmcEeprom::ImageSize)
        return 0;
    const uint8_t flags = image.Data()[ModelFlags];
    if (flags & 0x20)
        return 2;
    if (flags & 0x80)
        return 0;
    if (flags & 0x40)
        return 1;
    if (flags & 0x04)
        return 3;
    return 0;
}

std::vector<AddressRange> GetRanges(int transferKind)
{
    const int32_t first = transferKind == CloneWriteRanges ? 0x0200 : 0x0000;
    return {{first, pool::RadioEnd - 1}, RangeListEnd};
}
