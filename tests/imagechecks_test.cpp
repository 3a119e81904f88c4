// The model controller's checks on images and clone files of this family.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "clonefile/FamilyFileChecks.h"
#include "clonefile/IcfResult.h"
#include "model/ImageChecks.h"
#include "model/ImagePacking.h"
#include "model/cmcEeprom.h"
#include "support/MessageCapture.h"
#include "support/TestOverlay.h"

namespace {

// Stores the low 16 bits of value big-endian, high byte first: 0x5064 puts 0x50 at p[at] and 0x64
// at p[at + 1].
void PutWord(uint8_t* p, int at, int value)
{
    p[at] = static_cast<uint8_t>(value >> 8);
    p[at + 1] = static_cast<uint8_t>(value);
}

// A packed image with this family's header.
void MakeValid(cmcEeprom& image)
{
    // The image must have its full size before Data() is taken and header bytes are written into
    // it.
    image.Resize(cmcEeprom::ImageSize);
    uint8_t* p = image.Data();
    // The same model word is written at 0x020A, so the strict check's comparison of the two
    // matches on the valid image.
    PutWord(p, 0x0100, 0x5064);
    p[0x0102] = 1;
    std::memcpy(p + 0x0200, "QUIB Inc", 8);
    // 7 is the highest value the cases accept: 8 fails both checks, and 0 passes both.
    p[0x0208] = 7;
    PutWord(p, 0x020A, 0x5064);
    // Pack writes the pool, its base at 0x0214 and its end at 0x0212, which the signature cases
    // later spoil. Pack returns true on overflow, so false is required here.
    ASSERT_FALSE(Pack(image, 0));
}

// loose and strict are the expected CheckImage results with its flag false and true; the valid row
// shows 0 means accepted and 1 rejected.
struct CheckCase {
    const char* label;
    std::function<void(uint8_t*)> spoil;
    int loose;
    int strict;
};

// Header bytes fail both modes; signature and pool-word damage fails only the strict mode.
const CheckCase CheckCases[] = {
    {"valid", [](uint8_t*) {}, 0, 0},
    {"other model code", [](uint8_t* p) { p[0x0101] = 0x65; }, 1, 1},
    {"byte 0x0102 not 1", [](uint8_t* p) { p[0x0102] = 2; }, 1, 1},
    {"byte 0x0208 above 7", [](uint8_t* p) { p[0x0208] = 8; }, 1, 1},
    {"byte 0x0208 at 0", [](uint8_t* p) { p[0x0208] = 0; }, 0, 0},
    {"no signature at 0x0200", [](uint8_t* p) { p[0x0200] = 'X'; }, 0, 1},
    {"other model code at 0x020A", [](uint8_t* p) { p[0x020B] = 0; }, 0, 1},
    {"damaged signature at the pool end", [](uint8_t* p) { p[(p[0x0212] << 8 | p[0x0213]) - 1] = 'x'; },
     0, 1},
    {"pool end before the pool", [](uint8_t* p) { PutWord(p, 0x0212, 0); }, 0, 1},
    {"pool end far beyond the pool", [](uint8_t* p) { PutWord(p, 0x0212, 0xFFFF); }, 0, 1},
    {"pool base larger than the end", [](uint8_t* p) { PutWord(p, 0x0214, 0xFFFF); }, 0, 1},
    {"signature found through another base", [](uint8_t* p) {
         // The same pool described with base 0x0400: the end moves by as much.
         PutWord(p, 0x0214, 0x0400);
         // Worked: if Pack wrote end E with base 0x0300, the end becomes E + 0x0100 with base
         // 0x0400, and E + 0x0100 - 0x0400 + 0x0300 = E, so the signature is found again.
         PutWord(p, 0x0212, (p[0x0212] << 8 | p[0x0213]) + 0x0100);
     },
     0, 0},
};

} // namespace

// Each case starts from a freshly packed image, so spoils never pile up.
TEST(CheckImage, HeaderAndSignature)
{
    for (const auto& c : CheckCases) {
        SCOPED_TRACE(c.label);
        cmcEeprom image;
        MakeValid(image);
        c.spoil(image.Data());
        EXPECT_EQ(CheckImage(image, false), c.loose);
        EXPECT_EQ(CheckImage(image, true), c.strict);
    }
}

// A default-constructed image that was never resized is rejected.
TEST(CheckImage, EmptyImageIsInvalid)
{
    cmcEeprom image;
    EXPECT_EQ(CheckImage(image, false), 1);
}

// Packing with 2 and then writing 1 into the working table shows the result comes from the packed
// copy in the pool. The overlay value decides whether the pool is consulted at all.
TEST(IsNewerData, LooksAtThePoolWhenTheOverlayAsks)
{
    MessageCapture capture;
    static const char* const lockout[] = {"#GI_Sys_LockoutNewerData", "1", "#End_Of_Ovl"};
    static const char* const open[] = {"#GI_Sys_LockoutNewerData", "0", "#End_Of_Ovl"};
    cmcEeprom image;
    MakeValid(image);
    image.Data()[0xBFB0] = 2;
    ASSERT_FALSE(Pack(image, 0));
    image.Data()[0xBFB0] = 1;  // the working table says otherwise; the pool counts
    {
        ScopedLanguage language(lockout);
        EXPECT_TRUE(IsNewerData(image));
        EXPECT_EQ(image.Data()[0xBFB0], 1) << "the image itself is not unpacked";
    }
    {
        ScopedLanguage language(open);
        EXPECT_FALSE(IsNewerData(image));
    }
    // Repacked with 1: with the lockout on, a pool value of 1 reads as not newer.
    image.Data()[0xBFB0] = 1;
    ASSERT_FALSE(Pack(image, 0));
    ScopedLanguage language(lockout);
    EXPECT_FALSE(IsNewerData(image));
}

// The rows give the priority of the flag bits at 0xB9FE: 0x20 wins over 0x80 (0xA0 gives 2), 0x80
// over 0x40 (0xC0 gives 0), and 0x40 over 0x04 (0x44 gives 1). No known bit gives 0.
TEST(ModelTypeOfImage, FromTheModelFlags)
{
    struct Row {
        uint8_t flags;
        int model;
    };
    const Row rows[] = {{0x80, 0}, {0x40, 1}, {0x20, 2}, {0x04, 3}, {0xA0, 2},
                        {0xC0, 0}, {0x44, 1}, {0x00, 0}, {0x1B, 0}};
    cmcEeprom image;
    image.Resize(cmcEeprom::ImageSize);
    for (const auto& r : rows) {
        SCOPED_TRACE(int(r.flags));
        image.Data()[0xB9FE] = r.flags;
        EXPECT_EQ(ModelTypeOfImage(image), r.model);
    }
}

// Every kind, including the unknown 17, gives a single range ending at 0x7D7F, the byte before the
// working region at 0x7D80. Only clone writes skip the first 0x0200 bytes.
TEST(GetRanges, OneRangePerTransfer)
{
    const struct {
        int kind;
        int32_t first;
    } rows[] = {{CloneWriteRanges, 0x0200}, {CloneReadRanges, 0}, {FileSaveRanges, 0},
                {FileLoadRanges, 0}, {17, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.kind);
        const auto ranges = GetRanges(r.kind);
        ASSERT_EQ(ranges.size(), 1u);
        EXPECT_EQ(ranges[0].first, r.first);
        EXPECT_EQ(ranges[0].last, 0x7D7F);
    }
}

// The model is checked first: with both values wrong, error reports ModelDiffers.
TEST(CheckFileModel, ModelThenExtraCode)
{
    int error = 0;
    EXPECT_TRUE(CheckFileModel(0x5064, 2, error));
    EXPECT_EQ(error, 0);
    EXPECT_FALSE(CheckFileModel(0x5065, 2, error));
    EXPECT_EQ(error, icf::ModelDiffers);
    EXPECT_FALSE(CheckFileModel(0x5064, 0, error));
    EXPECT_EQ(error, icf::ExtraDiffers);
    EXPECT_FALSE(CheckFileModel(0x1234, 0, error));
    EXPECT_EQ(error, icf::ModelDiffers);
}

// Negative revisions are accepted as well.
TEST(AcceptMapRevision, BelowEight)
{
    EXPECT_TRUE(AcceptMapRevision(-1));
    EXPECT_TRUE(AcceptMapRevision(7));
    EXPECT_FALSE(AcceptMapRevision(8));
}
