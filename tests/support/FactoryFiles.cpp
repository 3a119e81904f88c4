/*
 * Produces clone files from factory images and checks that a radio holds what writing one of them
 * would send. SaveFactoryFile builds a model type's initial image, applies the optional change,
 * and writes the file text for the file-save ranges. ExpectRadioHoldsWrite takes a snapshot of the
 * radio's info record and memory, then repeats the write offline. It opens the file into a fresh
 * document loaded with model type 0 defaults and prepares the write image for that info record.
 * The prepared range must match the radio byte for byte, and the bytes just outside it must equal
 * `untouched`.
 */
#include "support/FactoryFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "clonefile/cmcIcfFile.h"
#include "core/CloneCommands.h"
#include "core/FileCommands.h"
#include "model/ImageChecks.h"
#include "model/InitialImage.h"
#include "support/DocumentHosts.h"

namespace {

// The image a write of the clone file at `path` sends to a radio reporting `info`, and the range
// it covers; false when the file does not open or cannot be sent.
bool ExpectedWrite(const std::string& path, const std::vector<uint8_t>& info, cmcEeprom& image, AddressRange& range)
{
    DocumentImages document;
    LoadTestDefaults(document, 0);
    CloneLinkSettings settings;
    TestCloneHost host(document, settings);
    // Anything but a completed open, such as a declined question, counts as failure.
    if (OpenCloneFile(document, path, host) != FlowResult::Done())
        return false;
    InfoRecordBytes record{};
    // The info record is truncated to the record size; a shorter record leaves the remaining bytes
    // zero.
    std::copy_n(info.begin(), std::min(info.size(), record.size()), record.begin());
    return PrepareWriteImage(document, record, image, range);
}

} // namespace

void SaveFactoryFile(const std::string& path, int modelType, const std::function<void(cmcEeprom&)>& change)
{
    cmcEeprom image;
    image.Resize(cmcEeprom::ImageSize);
    BuildInitialImage(image, modelType);
    if (change)
        change(image);
    cmcIcfFile file;
    file.SetImage(&image);
    file.SetModel(model::ModelCode, model::ExtraCode);
    file.SetMapRevision(model::MapRevision);
    std::ofstream(path, std::ios::binary) << file.FileText(GetRanges(FileSaveRanges));
}

void ExpectRadioHoldsWrite(PtyRadioLink& link, const std::string& path, uint8_t untouched)
{
    std::vector<uint8_t> info;
    std::vector<uint8_t> memory;
    link.WithRadio([&](TestRadio& r) {
        info = r.InfoRecord();
        memory = r.Memory();
        return 0;
    });
    cmcEeprom expected;
    AddressRange range{};
    ASSERT_TRUE(ExpectedWrite(path, info, expected, range));
    // The range is inclusive, so its length is last - first + 1.
    EXPECT_EQ(std::memcmp(memory.data() + range.first, expected.Data() + range.first, range.last - range.first + 1), 0);
    // These two checks require that the range neither starts at address 0 nor ends at the last
    // byte of memory.
    EXPECT_EQ(memory[range.first - 1], untouched);
    EXPECT_EQ(memory[range.last + 1], untouched);
}
