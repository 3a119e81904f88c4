// The shipped initial clone files: made by the generator from the factory settings, and each one
// loads under the controller's rules into a default image that a new document can start from.
#include <gtest/gtest.h>

#include <cstring>

#include "clonefile/FamilyFileChecks.h"
#include "clonefile/cmcIcfFile.h"
#include "core/InitialFile.h"
#include "model/BankQueries.h"
#include "model/ImageChecks.h"
#include "model/ImagePacking.h"
#include "model/InitialImage.h"
#include "model/NormalizeImage.h"
#include "model/cmcEeprom.h"
#include "model/datCh.h"
#include "support/FileFaults.h"
#include "support/MessageCapture.h"
#include "support/TestOverlay.h"

namespace {

class InitialFiles : public ::testing::Test {
protected:
    // The file name is line modelType of the GI_App_InitialFile entry, so model types 0 to 5 each
    // name a file.
    std::string FileName(int modelType) { return language.store().Line("GI_App_InitialFile", modelType); }

    // Reads the file as the controller does at start-up; 0 when it loads.
    int Load(const std::string& path, cmcEeprom& image)
    {
        // The image is sized before it is bound to the file, so the load has the full image to
        // write into.
        image.Resize(cmcEeprom::ImageSize);
        cmcIcfFile file;
        file.SetImage(&image);
        file.SetModel(model::ModelCode, model::ExtraCode);
        // The model check and the map-revision check are handed in as hooks, so the load applies
        // CheckFileModel and AcceptMapRevision to the file.
        file.SetModelHook([](int32_t code, int32_t extra, int& error) {
            return CheckFileModel(code, extra, error);
        });
        file.SetMapRevisionHook(AcceptMapRevision);
        const auto ranges = GetRanges(FileLoadRanges);
        const int result = file.Load(path, ranges);
        // This is checked whatever the load returns: every file must report a map revision below
        // 8.
        EXPECT_LT(file.MapRevision(), 8);
        return result;
    }

    MessageCapture capture;
    ScopedLanguage language;
};

} // namespace

TEST_F(InitialFiles, ShippedFilesAreTheGeneratorsOutput)
{
    // Model types 4 and 5 have files of their own, but their text must equal the generator's
    // output for model 0; types 0 to 3 each have their own output.
    for (int modelType = 0; modelType < 6; ++modelType) {
        SCOPED_TRACE(modelType);
        const std::string source = std::string(RT_TEST_SOURCE_DIR) + "/data/" + FileName(modelType);
        const std::string text = ReadWholeFile(source);
        // An ASSERT inside the loop ends the whole test at the first missing file, not just this
        // model type.
        ASSERT_FALSE(text.empty()) << source << " is missing; run: ninja initial_files";
        EXPECT_TRUE(text == InitialFileText(modelType < 4 ? modelType : 0))
            << source << " differs from the generator's output; run: ninja initial_files";
        // The copy beside the built program must match the source byte for byte, so a stale build
        // copy fails here.
        EXPECT_EQ(ReadWholeFile(BuiltDataPath(FileName(modelType))), text) << "copied beside the program";
    }
}

TEST_F(InitialFiles, LoadAsTheModelsDefaults)
{
    for (int modelType = 0; modelType < 6; ++modelType) {
        SCOPED_TRACE(modelType);
        // Types 4 and 5 fold to 0, the model type their images must report after unpacking.
        const int m = modelType < 4 ? modelType : 0;
        cmcEeprom image;
        ASSERT_EQ(Load(BuiltDataPath(FileName(modelType)), image), 0);
        EXPECT_EQ(CheckImage(image, true), 0);
        EXPECT_FALSE(IsNewerData(image));

        cmcEeprom defaults;
        defaults.Assign(image);
        UnpackDefaults(defaults);
        EXPECT_EQ(ModelTypeOfImage(defaults), m);
        EXPECT_EQ(AliasCount(defaults.Data()), 0);

        // A new document is the default image, packed; it saves and sends without overflow and
        // stays a valid, current image.
        cmcEeprom document;
        // The new document starts from the unpacked defaults. Normalizing it for save and then for
        // send must both return Done, with a full check in between, so the save path leaves an
        // image that the send path still accepts.
        document.Assign(defaults);
        EXPECT_FALSE(Pack(document, m));
        EXPECT_EQ(NormalizeImage(document, defaults, m, NormalizeMode::BeforeSave), NormalizeResult::Done);
        EXPECT_EQ(CheckImage(document, true), 0);
        EXPECT_FALSE(IsNewerData(document));
        EXPECT_EQ(NormalizeImage(document, defaults, m, NormalizeMode::BeforeSend), NormalizeResult::Done);
    }
}

TEST_F(InitialFiles, ChannelsOutOfTheBox)
{
    for (int m = 0; m < 4; ++m) {
        SCOPED_TRACE(m);
        cmcEeprom image;
        ASSERT_EQ(Load(BuiltDataPath(FileName(m)), image), 0);
        UnpackDefaults(image);
        const uint8_t* p = image.Data();
        datCh record(image.Data());
        // Only model 3 ships used channels: channel i receives at 446006250 + 12500*i, so channel
        // 1 is at 446006250 and channel 16 at 446193750, and it sends on the same frequency.
        if (m == 3) {
            EXPECT_EQ(TotalChannels(p), 16);
            EXPECT_EQ(UsedTotal(p), 16);
            for (int i = 0; i < 16; ++i) {
                record.LoadRecord(ChannelKindOfModel(m), i);
                EXPECT_EQ(record.rxFrequency, 446'006'250 + 12'500 * i) << "channel " << i + 1;
                EXPECT_EQ(record.txFrequency, record.rxFrequency);
                EXPECT_EQ(record.channel.digitalSignalling, 3);
            }
        } else {
            // The other models have 240 slots and none of them in use.
            EXPECT_EQ(TotalChannels(p), 240);
            EXPECT_EQ(UsedTotal(p), 0);
        }
        // Slot 0 is the template of a new channel: every other free slot equals it.
        record.LoadRecord(ChannelKindOfModel(m), 0);
        datCh slot(image.Data());
        // The sampled slots include both neighbours 159 and 160 and the last slot, 239.
        for (const int i : {20, 159, 160, 239}) {
            slot.LoadRecord(ChannelKindOfModel(m), i);
            EXPECT_FALSE(slot.inUse);
            // The first table steps 22 bytes per slot and compares 14 bytes starting 8 in, so slot
            // 20 is compared at 0x7F80+448; the second table steps 14 bytes, so each slot is
            // compared whole.
            EXPECT_EQ(std::memcmp(p + 0x7F80 + 22 * i + 8, p + 0x7F80 + 8, 14), 0) << "slot " << i;
            EXPECT_EQ(std::memcmp(p + 0xAC7E + 14 * i, p + 0xAC7E, 14), 0) << "slot " << i;
        }
        EXPECT_EQ(record.channel.scramblerCode, 1);
        EXPECT_FALSE(record.rxTone.flags & datTone::On);
        // The template's name is eight spaces.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.name), 8), "        ");
        EXPECT_EQ(record.marks, datCh::EmergencyNotAssigned) << "no special channel out of the box";
    }
}
