// The ranges the help gives for settings, in English and German, are the ones the cells take:
// a value at each end of a stated range is accepted and shown, a value just outside it is not.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "cells/CellIds.h"
#include "model/AddressCells.h"
#include "model/NumericCells.h"
#include "model/RecordCodeCells.h"
#include "model/ToneCells.h"
#include "support/CellTestBench.h"
#include "support/FileFaults.h"
#include "support/HelpPages.h"
#include "support/TestOverlay.h"

namespace {

// A text typed into a cell and what the cell must show afterwards, with leading blanks cut: "0"
// typed into the auto reset timer shows "OFF", and "255" shows "255.000".
struct Value {
    const char* typed;
    const char* shown;
};

// One setting whose range the help states: the page, the row and the range text in each language,
// and the category, cell, argument and model the bench uses to reach the cell.
struct RangeCase {
    const char* name;
    const char* page;
    const char* rowEn;
    const char* rangeEn;  // as the English row states it
    const char* rowDe;
    const char* rangeDe;  // as the German row states it
    std::uint32_t cell;
    std::uint32_t category;
    std::int32_t argument;
    // The model the controller is set to; the same time-out cell is checked for 0 to 255 with
    // model 0 and for 0 to 180 with model 3.
    int model;
    Value lowest;
    Value highest;
    std::vector<const char*> outside;  // typed, never shown as typed
};

const RangeCase Cases[] = {
    {"AutoResetTimer", "common.htm", "Auto reset timer A", "0 to 255 s", "Auto-R\xFC" "ckstellzeit A", "0 bis 255 s",
     CL_Comm_AtResetTimer_A, CT_Null, 0, 0, {"0", "OFF"}, {"255", "255.000"}, {"256"}},
    {"TimeOutTime", "common.htm", "Time-out time", "0 to 255 s", "Sendezeitbegrenzung, Zeit", "0 bis 255 s",
     CL_Comm_Tot_Timer, CT_Null, 0, 0, {"0", "0.000"}, {"255", "255.000"}, {"256"}},
    {"TimeOutTimeRIva446", "common.htm", "Time-out time", "0 to 180 s on the PMR446 variant", "Sendezeitbegrenzung, Zeit",
     "0 bis 180 s bei der PMR446-Variante", CL_Comm_Tot_Timer, CT_Null, 0, 3, {"0", "0.000"}, {"180", "180.000"}, {"181"}},
    {"PowerSaveTimer", "common.htm", "Power save timer 1", "0 to 25.5 s", "Stromsparzeit 1", "0 bis 25,5 s",
     CL_Comm_PwrSave_Timer1, CT_Null, 0, 0, {"0", "0.000"}, {"25.5", "25.500"}, {"25.6"}},
    {"DtmfToneDuration", "dtmf.htm", "Tone duration", "0 to 2.55 s", "Tondauer", "0 bis 2,55 s", CL_Dtmf_DtmfTimer,
     CT_Null, 0, 0, {"0", "0.000"}, {"2.55", "2.550"}, {"2.56"}},
    {"ShakeTime", "emergency.htm", "Shake detection time", "0 to 10 s", "Sch\xFC" "ttelerkennungszeit", "0 bis 10 s",
     CL_Emer_ShakeFunction_Timer, CT_Null, 0, 0, {"0", "OFF"}, {"10", "10.000"}, {"10.5"}},
    {"UserCtcss", "expansion.htm", "User CTCSS", "60.0 to 254.0 Hz", "Benutzer-CTCSS", "60,0 bis 254,0 Hz",
     CL_Exp_UserCtcss, CT_Null, 0, 0, {"60.0", "60.0"}, {"254.0", "254.0"}, {"59.9", "254.1"}},
    {"LowBeep", "expansion.htm", "Beep, low", "400 to 3000 Hz", "Piepton, tief", "400 bis 3000 Hz", CL_Exp_BeepFreq_Low,
     CT_Null, 0, 0, {"400", "400"}, {"3000", "3000"}, {"390", "3010"}},
    {"PositionInterval", "msk-configuration.htm", "Interval", "0:30 to 59:30", "Intervall", "0:30 bis 59:30",
     CL_Msk_Cfg_Gps_IntervalTimer, CT_Null, 0, 2, {"0:30", "0:30"}, {"59:30", "59:30"}, {"0:00", "60:00"}},
    {"AcknowledgedRetries", "msk-timing.htm", "Retries, acknowledged", "1 to 8", "Wiederholungen, quittiert", "1 bis 8",
     CL_Msk_TimingErr_NA, CT_Null, 0, 2, {"1", "1"}, {"8", "8"}, {"0", "9"}},
    {"AcknowledgeTime", "msk-timing.htm", "Acknowledge time (TAC)", "0.01 to 2.55 s", "Quittungszeit (TAC)",
     "0,01 bis 2,55 s", CL_Msk_TimingErr_TAC, CT_Null, 0, 2, {"0.01", "0.01"}, {"2.55", "2.55"}, {"0.00", "2.56"}},
    {"KillAddress", "msk-address-ranges.htm", "Kill address", "0 to 4095", "Stilllegeadresse", "0 bis 4095",
     CL_Msk_AdrRange_Killer, CT_Null, 0, 2, {"0", "0000"}, {"4095", "4095"}, {"4096"}},
    {"FastScanSpeed", "scan.htm", "Scan speed, fast", "0 to 0.255 s", "Suchlaufgeschwindigkeit, schnell", "0 bis 0,255 s",
     CL_ScanComm_ScanTimer_Fast, CT_Null, 0, 0, {"0", "0.000"}, {"0.255", "0.255"}, {"0.256"}},
    {"ChannelCheck", "digital-timers.htm", "Channel check", "0.1 to 1.275 s", "Kanalpr\xFC" "fung", "0,1 bis 1,275 s",
     CL_Dig_Tim_Chk, CT_Null, 0, 0, {"0.1", "0.100"}, {"1.275", "1.275"}, {"0.099", "1.276"}},
    {"LevelThreshold", "digital-timers.htm", "Level threshold", "-115 to -100 dBm", "Pegelschwelle", "-115 bis -100 dBm",
     CL_Dig_Tim_L0Level, CT_Null, 0, 0, {"-115", "-115"}, {"-100", "-100"}, {"-116", "-99"}},
    {"MdcSyncThreshold", "mdc-general.htm", "RX sync threshold", "29 to 40", "Empfangs-Sync-Schwelle", "29 bis 40",
     CL_Mdc_General_Rx_Sync_Threshold, CT_Null, 0, 0, {"29", "29"}, {"40", "40"}, {"28", "41"}},
    {"MdcEmergencyDisplay", "mdc-emergency.htm", "Display time (s)", "0 to 60 s", "Anzeigedauer (s)", "0 bis 60 s",
     CL_Mdc_Emg_Disp_Time, CT_Null, 0, 0, {"0", "0.0"}, {"60", "60.0"}, {"60.5"}},
    {"TwoToneDecode", "two-tone-rx.htm", "1st tone (Hz)", "250.0 to 3300.0 Hz", "1. Ton (Hz)", "250,0 bis 3300,0 Hz",
     CL_2T_RxFreq_1st, CT_2Tone_Code, 1, 0, {"250.0", "250.0"}, {"3300.0", "3300.0"}, {"249.9", "3300.1"}},
};

// Lets Google Test name a failing case by its name in messages instead of printing the struct's
// bytes.
void PrintTo(const RangeCase& range, std::ostream* out)
{
    *out << range.name;
}

class HelpRangesTest : public ::testing::TestWithParam<RangeCase> {
protected:
    // Registers the numeric, address, record-code and tone behaviours on the bench, and sets the
    // controller's model from the case before any call of Type.
    HelpRangesTest()
    {
        AddNumericCells(bench.behaviours);
        AddAddressCells(bench.behaviours);
        AddRecordCodeCells(bench.behaviours);
        AddToneCells(bench.behaviours);
        bench.controller.model = GetParam().model;
    }

    // Types `text` into the case's cell and returns what the cell shows afterwards.
    std::string Type(const std::string& text)
    {
        const RangeCase& range = GetParam();
        // The cell is addressed by category, cell and argument; the two-tone case uses argument 1
        // under CT_2Tone_Code.
        cmcCellObj cell = CellTestBench::Cell(range.category, range.cell, range.argument);
        // The first capsule carries the typed text as its input, and acting on it hands that text
        // to the cell.
        cmcCellCapsule typed = bench.Action(cell);
        typed.inputKind = CellInput::Typed;
        typed.input = text;
        bench.Act(typed);
        // A second capsule with a canvas asks the cell for the text it shows; the canvas is a
        // local, so its pointer is valid only during this Act.
        cmcCellCapsule shown;
        shown.cell = &cell;
        CellCanvas canvas;
        shown.canvas = &canvas;
        bench.Act(shown);
        // Numbers are padded to their column's width.
        const std::size_t first = shown.text.find_first_not_of(' ');
        // An all-blank text gives an empty string, because substr would throw std::out_of_range on
        // npos.
        return first == std::string::npos ? std::string() : shown.text.substr(first);
    }

    // Static because GetParam is static; reads the built page help/<language>/<page> and returns
    // the text of the row with the given name.
    static std::string RowText(const char* language, const char* row)
    {
        return TableRowText(ReadWholeFile(BuiltDataPath(std::string("help/") + language + "/" + GetParam().page)), row);
    }

    // All calls of Type in one test act on this one bench.
    CellTestBench bench;
};

TEST_P(HelpRangesTest, TheHelpStatesTheRangeInBothLanguages)
{
    const RangeCase& range = GetParam();
    // The range is searched as a substring, so a row may say more, as in "0 to 180 s on the PMR446
    // variant"; on failure the whole row text is printed.
    EXPECT_NE(RowText("en", range.rowEn).find(range.rangeEn), std::string::npos) << RowText("en", range.rowEn);
    EXPECT_NE(RowText("de", range.rowDe).find(range.rangeDe), std::string::npos) << RowText("de", range.rowDe);
}

TEST_P(HelpRangesTest, TheCellTakesBothEndsOfTheRangeAndNothingBeyond)
{
    const RangeCase& range = GetParam();
    EXPECT_EQ(Type(range.lowest.typed), range.lowest.shown);
    EXPECT_EQ(Type(range.highest.typed), range.highest.shown);
    // An outside value passes whenever the shown text differs from it, whether the cell refuses it
    // and keeps the earlier value or changes it: after "10", typing "10.5" into the shake time
    // must not show "10.5".
    for (const char* outside : range.outside)
        EXPECT_NE(Type(outside), outside);
}

// Each instance is named by its case name, which Google Test needs to be unique and made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Settings, HelpRangesTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

} // namespace
