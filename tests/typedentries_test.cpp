// Typed values outside a cell's range: the cell stores what its behaviour gives and the status
// line says what was stored and why, or why the entry was refused and what stays. Every kind of
// number routine and both channel frequencies, below and above their ranges and refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/EventNumbers.h"
#include "cells/CellIds.h"
#include "model/BankQueries.h"
#include "model/CellValue.h"
#include "model/RecordKinds.h"
#include "model/TypedEntryNote.h"
#include "model/datCh.h"
#include "support/RecordBench.h"
#include "support/TestOverlay.h"

namespace {

// 245 MHz in hertz. Both frequencies of the test channel start here, so refused frequency entries
// keep showing 245.000000.
constexpr std::int32_t StartHz = 245'000'000;
// A refused entry's status event carries this value as its object, and accepted ones do not. The
// test compares it only for equality.
constexpr std::intptr_t AlertTextColor = 0x00FFFF;

// One typed entry: the cell, an optional start value, the text typed, the text painted afterwards
// and the expected status line. An empty status means that none is expected.
struct TypedCase {
    const char* name;
    std::uint32_t category;
    std::uint32_t cell;
    const char* start;   // typed first, taken as typed; nothing for the frequencies
    const char* typed;
    const char* shown;   // afterwards
    const char* status;  // empty: no status line
    bool refused;        // shown as an alert
};

// Lets gtest print a case by its name, so that a failure names the case and not its raw bytes.
void PrintTo(const TypedCase& c, std::ostream* out) { *out << c.name; }

// Frequencies outside the band are clamped to 241.000 or 250.995 and then stored. Entries that lie
// off the channel raster, outside the radio's coverage or carry no digits are refused, and the
// cell keeps its value. Settings clamp or refuse by kind: 999 seconds is stored as 255.000,
// whereas 1000:00 minutes and address 5000 are refused.
const TypedCase TypedCases[] = {
    {"ReceiveAboveTheBand", CT_Mch, CL_Mch_FreqR, nullptr, "300", "250.995000",
     "250.995 MHz is the highest receive frequency, so it was stored instead of 300.", false},
    {"ReceiveBelowTheBand", CT_Mch, CL_Mch_FreqR, nullptr, "100", "241.000000",
     "241.000 MHz is the lowest receive frequency, so it was stored instead of 100.", false},
    {"ReceiveOffTheRaster", CT_Mch, CL_Mch_FreqR, nullptr, "245.0075", "245.000000",
     "245.0075 MHz was not taken: no channel step lies that close to it. The frequency stays 245.000 MHz.", true},
    {"ReceiveOutsideTheCoverage", CT_Mch, CL_Mch_FreqR, nullptr, "245.5", "245.000000",
     "245.5 MHz was not taken: the radio does not cover it. The frequency stays 245.000 MHz.", true},
    {"ReceiveWithoutDigits", CT_Mch, CL_Mch_FreqR, nullptr, "abc", "245.000000",
     "\"abc\" is no frequency. The frequency stays 245.000 MHz.", true},
    {"ReceiveInsideTheBand", CT_Mch, CL_Mch_FreqR, nullptr, "250.995", "250.995000", "", false},
    {"TransmitAboveTheBand", CT_Mch, CL_Mch_FreqT, nullptr, "999", "250.995000",
     "250.995 MHz is the highest transmit frequency, so it was stored instead of 999.", false},
    {"SecondsAboveTheRange", CT_Null, CL_Comm_Tot_Timer, "30", "999", "255.000",
     "255.000 is the highest value of this setting, so it was stored instead of 999.", false},
    {"SecondsAtTheTopAreTaken", CT_Null, CL_Comm_Tot_Timer, "30", "255", "255.000", "", false},
    {"SecondsBelowTheRange", CT_Null, CL_Dig_Tim_Chk, "0.5", "0.01", "  0.100",
     "0.100 is the lowest value of this setting, so it was stored instead of 0.01.", false},
    {"SecondsOffWithoutAnOffForm", CT_Null, CL_Dig_Tim_Chk, "0.5", "off", "  0.500",
     "off was not taken: this setting takes 0.100 to 1.275. It stays 0.500.", true},
    {"NumberBelowTheRange", CT_Null, CL_Msk_TimingErr_NA, "4", "0", "1",
     "1 is the lowest value of this setting, so it was stored instead of 0.", false},
    {"NumberAboveTheRange", CT_Null, CL_Msk_TimingErr_NA, "4", "99", "8",
     "8 is the highest value of this setting, so it was stored instead of 99.", false},
    {"NumberWithoutDigits", CT_Null, CL_Msk_TimingErr_NA, "4", "x", "4",
     "\"x\" is no value for this setting. It stays 4.", true},
    {"DecimalBelowTheRange", CT_Null, CL_Msk_TimingErr_TAC, "1", "0", "  0.01",
     "0.01 is the lowest value of this setting, so it was stored instead of 0.", false},
    {"MinutesAboveTheRange", CT_Null, CL_Msk_Cfg_Gps_IntervalTimer, "2:00", "99:00", "59:30",
     "59:30 is the highest value of this setting, so it was stored instead of 99:00.", false},
    {"MinutesLongerThanTheyCanBe", CT_Null, CL_Msk_Cfg_Gps_IntervalTimer, "2:00", "1000:00", " 2:00",
     "1000:00 was not taken: this setting takes 0:30 to 59:30. It stays 2:00.", true},
    {"AddressAboveTheRange", CT_Null, CL_Msk_Presl_Own_Id, "12", "5000", "0012",
     "5000 was not taken: this setting takes 0000 to 4095. It stays 0012.", true},
    {"AddressBelowTheRange", CT_Null, CL_Msk_Presl_Own_Id, "12", "-1", "0012",
     "-1 was not taken: this setting takes 0000 to 4095. It stays 0012.", true},
    {"HexDigitNotAllowedHere", CT_Null, CL_5TTx_SpTone_Group, "3", "F", "3",
     "F was not taken: this setting takes 0 to E. It stays 3.", true},
};

class TypedEntries : public ::testing::TestWithParam<TypedCase> {
protected:
    // Gives bank 0 four channels and makes its first channel record, of the model's own channel
    // kind, an in-use channel with both frequencies at StartHz.
    TypedEntries()
    {
        rig.bench.bank = 0;
        SetBankSize(rig.Image(), 0, 4);
        datCh r(rig.Image());
        r.LoadRecord(ChannelKindOfModel(rig.bench.controller.model), 0);
        r.rxFrequency = r.txFrequency = StartHz;
        r.inUse = true;
        r.StoreRecord();
    }

    // Sends the text as typed input through the cell's action, then paints a new capsule for the
    // same cell and returns its text. The result is what the cell shows after the entry, not what
    // was typed.
    std::string Type(const TypedCase& c, const std::string& text)
    {
        cmcCellObj cell = CellTestBench::Cell(c.category, c.cell, 0);
        cmcCellCapsule capsule = rig.bench.Action(cell);
        capsule.inputKind = CellInput::Typed;
        capsule.input = text;
        rig.bench.Act(capsule);
        cmcCellCapsule painted;
        painted.cell = &cell;
        rig.bench.Act(painted);
        return painted.text;
    }

    RecordBench rig{0};
};

TEST_P(TypedEntries, StoreWhatTheCellGivesAndSayWhy)
{
    const TypedCase& c = GetParam();
    // The start value must be taken without a note, so that the cell is in a known state before
    // the entry under test.
    if (c.start) {
        Type(c, c.start);
        ASSERT_TRUE(rig.bench.StatusTexts().empty()) << "the start value is taken as typed";
    }
    // Clearing the log drops events from the start entry, so that StatusTexts and EventsOf only
    // see the entry under test.
    rig.bench.log.clear();
    EXPECT_EQ(Type(c, c.typed), c.shown);
    const std::vector<std::string> status = rig.bench.StatusTexts();
    if (*c.status == '\0') {
        EXPECT_TRUE(status.empty()) << status.front();
        return;
    }
    ASSERT_EQ(status, std::vector<std::string>{c.status});
    // The first status event's object equals the alert value exactly when the case expects a
    // refusal.
    EXPECT_EQ(rig.bench.EventsOf(ev::StatusText)[0].object == AlertTextColor, c.refused);
}

// Names each instance after its case, so that a failing run shows, for example,
// CellKinds/TypedEntries.SecondsAboveTheRange.
INSTANTIATE_TEST_SUITE_P(CellKinds, TypedEntries, ::testing::ValuesIn(TypedCases),
                         [](const ::testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.name); });

TEST(TypedEntryNote, NothingTypedSaysNothing)
{
    ScopedLanguage language;
    // Typed text that is only spaces, and a value taken as typed, both give an empty note.
    EXPECT_EQ(TypedEntryText(language.store(), {TypedSubject::Setting, TypedFit::Unreadable, "  ", "4", "1", "8"}), "");
    EXPECT_EQ(TypedEntryText(language.store(), {TypedSubject::Setting, TypedFit::Taken, "4", "4", "1", "8"}), "");
}

// In both overlays, each subject is checked for every fit from RaisedToLowest through NotCovered.
// The fields are the typed "77", the current value "12" and the range 1 to 99.
TEST(TypedEntryNote, EveryFitHasItsLineInBothLanguages)
{
    for (const char* overlay : {"RT5064N_EN.OVL", "RT5064N_DE.OVL"}) {
        ScopedLanguage language(overlay);
        for (const TypedSubject subject :
             {TypedSubject::Setting, TypedSubject::ReceiveFrequency, TypedSubject::TransmitFrequency})
            for (int fit = static_cast<int>(TypedFit::RaisedToLowest); fit <= static_cast<int>(TypedFit::NotCovered); ++fit) {
                SCOPED_TRACE(std::string(overlay) + " fit " + std::to_string(fit));
                const std::string text =
                    TypedEntryText(language.store(), {subject, static_cast<TypedFit>(fit), "77", "12", "1", "99"});
                EXPECT_EQ(text.find('%'), std::string::npos) << text;
                // Fits up to LoweredToHighest store a value, so their line must name the stored
                // 12. The fits after them refuse the entry, so their line must quote the typed 77.
                EXPECT_NE(text.find(fit <= static_cast<int>(TypedFit::LoweredToHighest) ? "12" : "77"), std::string::npos)
                    << text;
                // No '%' or '#' may be left over, since either would show that the note was not
                // fully filled in.
                EXPECT_EQ(text.find('#'), std::string::npos) << "a line past the entry: " << text;
            }
    }
}

} // namespace
