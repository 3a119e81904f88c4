// The information sheet's cells show the fields of the record the radio reported, and nothing
// before any information exchange; keys on them change nothing.
#include <gtest/gtest.h>

#include <cstring>

#include "model/CloneInfoCells.h"
#include "model/CloneInfoRecord.h"
#include "support/CellTestBench.h"

namespace {

// Each test gets a fresh bench with the information-sheet behaviours registered, so the
// controller's info record starts empty.
class CloneInfoCellsTest : public ::testing::Test {
protected:
    CloneInfoCellsTest() { AddCloneInfoCells(bench.behaviours); }

    // Sends one cell through the bench's Action and Act with the given key and returns the text
    // left in the capsule; the tests read cells with the default key 0.
    std::string Show(std::uint32_t id, std::int32_t key = 0)
    {
        cmcCellObj cell = CellTestBench::Cell(CT_Null, id);
        cmcCellCapsule capsule = bench.Action(cell, key);
        bench.Act(capsule);
        return capsule.text;
    }

    // Copies the text without its terminating zero, so a field keeps exactly the bytes given.
    void Put(int at, const char* text) { std::memcpy(bench.controller.info.data() + at, text, std::strlen(text)); }

    CellTestBench bench;
};

TEST_F(CloneInfoCellsTest, FieldsOfTheReportedRecord)
{
    bench.controller.info.assign(inforecord::Length, 0);
    // The first byte has to equal the record length for the record to count; the record tests show
    // IsInfoRecord failing when it does not.
    bench.controller.info[0] = inforecord::Length;
    // The control byte and the trailing blanks are dropped from the shown comment, and an
    // all-blank comment shows as empty.
    Put(inforecord::Comment1Offset, "Depot 4\x01       ");
    Put(inforecord::Comment2Offset, "                ");
    // Shown as high digit, dot, low digit, so 0x23 gives "2.3".
    bench.controller.info[inforecord::RevisionOffset] = 0x23;
    // Read as 4, 2 and 6 hex digits shown in decimal at widths 4, 2 and 7: 0x000A, 0x0B and
    // 0x00000C give "0010", "11" and "0000012".
    Put(inforecord::SerialOffset, "000A0B00000C");
    bench.controller.info[inforecord::FlagsOffset] = 0x20;
    bench.controller.info[inforecord::ModelFlagsOffset] = 0x40; // flag 1: the second model
    bench.controller.info[inforecord::StunKillOffset] = 0x11;
    Put(inforecord::ChecksumOffset, "beef");
    cmcGTex& lang = bench.language.store();

    struct Case {
        std::uint32_t cell;
        std::string text;
    };
    const Case cases[] = {
        {CL_CloneInfo_Model, lang.Line("GI_AppInd_Model", 1) + "\n" + lang.Line("GI_Mess_CloneInfo_Model")},
        {CL_CloneInfo_Revision, "2.3"},
        {CL_CloneInfo_Comment1, "Depot 4"},
        {CL_CloneInfo_Comment2, ""},
        {CL_CloneInfo_Esn, "0010110000012"},
        {CL_CloneInfo_OverVolt, lang.Line("GI_Mess_CloneInfo_OverVolt")},
        {CL_CloneInfo_StunKill, lang.Line("GI_Mess_CloneInfo_StunKill_DTMF") + " " + lang.Line("GI_Mess_CloneInfo_Kill")},
        {CL_CloneInfo_CheckSum, "$BEEF"},
        {CL_CloneInfo_Dummy, ""},
    };
    // A copy of the image taken before the loop, so the comparison after it can show that the keys
    // left the image unchanged.
    const std::vector<std::uint8_t> before(bench.controller.image.Data(), bench.controller.image.Data() + bench.controller.image.Size());
    for (const auto& c : cases) {
        EXPECT_EQ(Show(c.cell), c.text) << c.cell;
        // Keys '5' and 32 are sent only so the image can be checked afterwards; their texts are
        // not compared.
        Show(c.cell, '5');
        Show(c.cell, 32);
    }
    EXPECT_TRUE(std::equal(before.begin(), before.end(), bench.controller.image.Data())) << "keys change nothing";
}

TEST_F(CloneInfoCellsTest, NothingBeforeAnInformationExchange)
{
    for (const std::uint32_t cell : {CL_CloneInfo_Model, CL_CloneInfo_Esn, CL_CloneInfo_CheckSum})
        EXPECT_EQ(Show(cell), "");
}

} // namespace
