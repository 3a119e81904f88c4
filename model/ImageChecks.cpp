/*
 * Checks images of this radio family and gives the transfer ranges. CheckImage compares the
 * header's model code, format byte and revision. In strict mode it also checks the header
 * signature, the model code's copy and, through PoolEndsWithSignature, the signature at the pool's
 * end. IsNewerData unpacks a private copy before reading its data generation byte.
 * ModelTypeOfImage reads the model flags byte.
 */
#include "model/ImageChecks.h"

#include <cstdlib>
#include <cstring>

#include "base/Globals.h"
#include "model/ImageBytes.h"
#include "model/ImagePacking.h"
#include "model/MemoryMap.h"
#include "model/ModelType.h"
#include "model/PoolBlocks.h"
#include "model/cmcEeprom.h"
#include "overlay/cmcGTex.h"

namespace {
using namespace MemMap;

// Revisions 0 through 7 pass; a header revision of 8 or more makes CheckImage return 1 in either
// mode.
constexpr uint8_t MaxHeaderRevision = 7;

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
    // Non-strict checks stop after the header fields and never look at the signatures or the pool.
    if (!strict)
        return 0;
    if (!HasSignature(p + HeaderSignature) || GetWord(p, HeaderModelCopy) != model::ModelCode)
        return 1;
    return PoolEndsWithSignature(image) ? 0 : 1;
}

bool IsNewerData(const cmcEeprom& image)
{
    // atoi yields 0 for a line that is "0" or not numeric, and either one turns the lockout off.
    if (std::atoi(Globals::Lang().Line("GI_Sys_LockoutNewerData", 0).c_str()) == 0)
        return false;
    // Unpack rewrites the working tables, so it runs on a copy and the caller's image stays as it
    // was.
    cmcEeprom copy;
    copy.Assign(image);
    Unpack(copy);
    return copy.Size() >= cmcEeprom::ImageSize && copy.Data()[DataGeneration] > 1;
}

int ModelTypeOfImage(const cmcEeprom& image)
{
    if (image.Size() < cmcEeprom::ImageSize)
        return 0;
    // A VeltPmr flag wins over the others.
    const uint8_t flags = image.Data()[ModelFlags];
    // The order of this list decides which flag wins when several are set; with none set the image
    // counts as Lmr.
    for (const ModelType m : {ModelType::VeltPmr, ModelType::Lmr, ModelType::Pmr, ModelType::RIva446})
        if (flags & ModelTypeFlags[static_cast<int>(m)])
            return static_cast<int>(m);
    return static_cast<int>(ModelType::Lmr);
}

std::vector<AddressRange> GetRanges(int transferKind)
{
    // Only CloneWriteRanges starts at CloneWriteFirst; every other kind starts at 0, and every
    // kind runs to RadioEnd - 1.
    const int32_t first = transferKind == CloneWriteRanges ? CloneWriteFirst : 0;
    return {{first, pool::RadioEnd - 1}};
}
