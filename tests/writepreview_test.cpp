// What a write changes in the radio: the radio's memory against the data about to be sent over
// the written range, both read as a Clone Read reads the radio, in the words of the pages.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/CloneCommands.h"
#include "core/DifferenceText.h"
#include "core/WritePreview.h"
#include "model/CloneInfoRecord.h"
#include "model/InitialImage.h"
#include "model/MemoryMap.h"
#include "support/CellTestBench.h"
#include "support/DocumentHosts.h"
#include "support/MessageCapture.h"
#include "support/TestOverlay.h"
#include "support/TestRadio.h"

namespace {

constexpr int RIva446 = 3;

struct PreviewCase {
    const char* name;
    std::function<void(DocumentImages&)> edit;        // the document, read from the radio, as edited
    std::function<void(AddressRange&)> narrow;        // the range as given to the preview
    std::vector<std::string> lines;                   // DifferenceLine of every row
};

const PreviewCase Cases[] = {
    {"NothingEdited", [](DocumentImages&) {}, [](AddressRange&) {}, {}},
    // The setting lives in a table that the write packs into the radio's pool: it is found there.
    {"OneSettingEdited", [](DocumentImages& d) { d.current.SetByte(MemMap::TimeOutTimer, 90); },
     [](AddressRange&) {}, {"Common settings / Timers / Time-out time: 60.000 s \u2192 90.000 s"}},
    // A write never reaches the bytes below its range, so their difference is no change.
    {"EditBelowTheWrittenRange",
     [](DocumentImages& d) { d.current.SetByte(MemMap::CloneWriteFirst - 1, 0x5A); }, [](AddressRange&) {}, {}},
    {"RangeOutsideTheImage", [](DocumentImages& d) { d.current.SetByte(MemMap::TimeOutTimer, 90); },
     [](AddressRange& range) { range.last = cmcEeprom::ImageSize; }, {}},
    {"RangeTurnedAround", [](DocumentImages& d) { d.current.SetByte(MemMap::TimeOutTimer, 90); },
     [](AddressRange& range) { std::swap(range.first, range.last); }, {}},
};

class WritePreviewTest : public ::testing::TestWithParam<PreviewCase> {
protected:
    MessageCapture messages;
    CellTestBench bench;
};

TEST_P(WritePreviewTest, ListsWhatTheWriteChangesInTheRadio)
{
    const PreviewCase& c = GetParam();
    cmcEeprom radio;
    radio.Resize(cmcEeprom::ImageSize);
    BuildInitialImage(radio, RIva446);
    DocumentImages document;
    LoadTestDefaults(document, 0);
    CloneLinkSettings link;
    TestCloneHost host(document, link);
    TakeRadioRegion(document, radio, host);
    c.edit(document);

    TestRadio answering;
    const std::vector<uint8_t> info = answering.InfoRecord();
    InfoRecordBytes record{};
    std::copy(info.begin(), info.end(), record.begin());
    cmcEeprom sent;
    AddressRange range{};
    ASSERT_TRUE(PrepareWriteImage(document, record, sent, range));
    c.narrow(range);

    std::vector<std::string> lines;
    for (const DifferenceRow& row : PreviewWrite(radio, sent, range, BuiltDataPath("")).rows)
        lines.push_back(DifferenceLine(row));
    EXPECT_EQ(lines, c.lines);
    EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, WritePreviewTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
