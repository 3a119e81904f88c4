// The help page of a cell: the lines of a topic entry, the programmable keys by the function
// they carry, and the cell names that stand in for another.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "cells/CellIds.h"
#include "help/HelpTopics.h"
#include "model/MemoryMap.h"
#include "overlay/cmcGTex.h"
#include "support/CellTestBench.h"
#include "support/TempFolder.h"

namespace {

using HelpTopics::Topic;

constexpr int LmrModel = 0;
constexpr int PmrModel = 1;
constexpr int RIva446Model = 3;
constexpr std::uint8_t MonitorFunction = 48;
constexpr std::uint8_t ScanFunction = 49;

// A help overlay whose topic entry is closed by the next key, not by "#": the walk still stops.
const char* const TopicOverlay =
    "#Topics\n"
    "CL_Null\tintro\n"
    "CL_Nul\tprefix.htm\n"
    "CL_Mch_FreqR\tchannels.htm#col-rx\textra field\n"
    "CL_Mch_FreqT\tintro.htm\n"
    "CL_Mch_Name_NoTab\n"
    "CL_Mch_FreqT\tsecond.htm\n"
    "#Next\n"
    "CL_Comm_Wide\tnext.htm\n"
    "#End_Of_Ovl\n";

class HelpTopicsTest : public ::testing::Test {
protected:
    HelpTopicsTest()
    {
        std::ofstream(folder / "topics.ovl") << TopicOverlay;
        topics.Open(folder / "topics.ovl");
    }

    TempFolder folder;
    cmcHelpGTex topics;
};

TEST_F(HelpTopicsTest, TheFirstMatchingLineGivesThePage)
{
    const struct {
        const char* name;
        const char* page;
    } cases[] = {
        {"CL_Null", "intro.htm"},              // ".htm" appended
        {"CL_Mch_FreqT", "intro.htm"},          // kept as it is; the later line is not reached
        {"CL_Mch_FreqR", "channels.htm#col-rx"}, // up to the second tab
        {"CL_Nu", ""},                          // a prefix of a name is no match
        {"CL_Mch_Name_NoTab", ""},              // a line without a page
        {"CL_Comm_Wide", ""},                   // the next entry is not part of this one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HelpTopics::PageOf(topics, {"Topics", c.name}), c.page);
    }
}

class CellTopicTest : public ::testing::Test {
protected:
    Topic TopicOf(std::uint32_t id, int model, std::int32_t argument = 0)
    {
        return HelpTopics::TopicOfCell(CellTestBench::Cell(CT_Null, id, argument), model, bench.controller.image,
                                       bench.controller.cache);
    }

    CellTestBench bench;
};

TEST_F(CellTopicTest, KeysAreListedByTheFunctionTheyCarry)
{
    bench.controller.image.SetByte(MemMap::KeyAssignments + 2, MonitorFunction);
    bench.controller.image.SetByte(MemMap::ShiftedKeyFunctions + 2, ScanFunction);
    bench.controller.image.SetByte(MemMap::KeyAssignments + 14, ScanFunction);
    const struct {
        std::uint32_t cell;
        int model;
        const char* function;
    } cases[] = {
        {CL_KDisp_Key_Conv_P0, LmrModel, "Monitor"},
        {CL_KDisp_Key_Conv_P0, PmrModel, "Monitor"},
        {CL_KDisp_Key_Conv_P0, RIva446Model, "Monitor"},
        {CL_KDisp_Key_Shift_P0, LmrModel, "Scan"},
        {CL_KDisp_Key_Pmr446_Upper, LmrModel, "Scan"},
        {CL_KDisp_Key_Pmr446_Upper, RIva446Model, "Scan"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cell << " model " << c.model);
        const Topic topic = TopicOf(c.cell, c.model);
        EXPECT_EQ(topic.entry, HelpTopics::KeyNameEntry);
        EXPECT_EQ(topic.name, c.function);
    }
}

TEST_F(CellTopicTest, OtherCellsAreListedByName)
{
    const struct {
        std::uint32_t cell;
        int model;
        std::int32_t argument;
        const char* name;
    } cases[] = {
        {CL_Comm_Tot_Timer, LmrModel, 0, "CL_Comm_Tot_Timer"},
        {CL_Dtmf_Code, LmrModel, 6, "CL_Dtmf_CodeEmer"},
        {CL_Dtmf_Code, LmrModel, 7, "CL_Dtmf_CodeID"},
        {CL_Dtmf_Code, LmrModel, 5, "CL_Dtmf_Code"},
        {CL_Dtmf_Code, PmrModel, 6, "CL_Dtmf_Code"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Topic topic = TopicOf(c.cell, c.model, c.argument);
        EXPECT_EQ(topic.entry, HelpTopics::CellNameEntry);
        EXPECT_EQ(topic.name, c.name);
    }
}

} // namespace
