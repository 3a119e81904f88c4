/*
 * Registers numeric, text, address, record-code and tone cell behaviours on a CellTestBench, then
 * drives single cells the way a sheet would. Each test checks the image bytes a cell leaves behind
 * and the text it shows. Type runs a typed-input action and then paints the cell, so its return
 * value and the flags and color fields describe the repainted cell. Press runs a key action and
 * reports the handler result and the capsule text, while Show paints with no key. Stored decodes a
 * datCh record from the current image, and MemMap offsets locate single settings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cells/CellIds.h"
#include "core/FileCommands.h"
#include "model/AddressCells.h"
#include "model/CellValue.h"
#include "model/ImageBytes.h"
#include "model/ListItemCells.h"
#include "model/MemoryMap.h"
#include "model/NumericCells.h"
#include "model/RecordCodeCells.h"
#include "model/datCh.h"
#include "model/TextCells.h"
#include "model/ToneCells.h"
#include "support/CellTestBench.h"
#include "support/DocumentHosts.h"
#include "support/FileFaults.h"
#include "support/FlowResultPrint.h"
#include "support/TempFolder.h"
#include "support/TestOverlay.h"

namespace {

class ValueCellsTest : public ::testing::Test {
protected:
    // List item cells are added only in the labels test.
    ValueCellsTest()
    {
        AddNumericCells(bench.behaviours);
        AddTextCells(bench.behaviours);
        AddAddressCells(bench.behaviours);
        AddRecordCodeCells(bench.behaviours);
        AddToneCells(bench.behaviours);
    }

    // The record as the image now holds it.
    datCh Stored(std::uint32_t kind, int index)
    {
        // Decodes from the live image, so the record reflects every Type call made before it.
        datCh record(Image());
        record.LoadRecord(kind, index);
        return record;
    }

    std::uint8_t* Image() { return bench.controller.image.Data(); }

    // Types `text` into the cell and returns what it shows afterwards.
    std::string Type(std::uint32_t id, const std::string& text, std::int32_t argument = 0,
                     std::uint32_t category = CT_Null)
    {
        // The cell is built fresh on each call. Show then repaints from the image, so the returned
        // text is how the stored value reads back, not what was typed.
        cmcCellObj cell = CellTestBench::Cell(category, id, argument);
        cmcCellCapsule capsule = bench.Action(cell);
        capsule.inputKind = CellInput::Typed;
        capsule.input = text;
        bench.Act(capsule);
        return Show(id, argument, category);
    }
    // Sends a key; returns the handler result and leaves the capsule's text in `text`.
    std::int32_t Press(std::uint32_t id, std::int32_t key, std::string& text, std::int32_t argument = 0)
    {
        cmcCellObj cell = CellTestBench::Cell(CT_Null, id, argument);
        // Key presses go through Action with the key, unlike Show, which fills the capsule by hand
        // with only a canvas.
        cmcCellCapsule capsule = bench.Action(cell, key);
        const std::int32_t result = bench.Act(capsule);
        text = capsule.text;
        return result;
    }
    // Paints the cell as a sheet does (no key, no grid).
    std::string Show(std::uint32_t id, std::int32_t argument = 0, std::uint32_t category = CT_Null)
    {
        cmcCellObj cell = CellTestBench::Cell(category, id, argument);
        cmcCellCapsule capsule;
        capsule.cell = &cell;
        CellCanvas canvas;
        capsule.canvas = &canvas;
        bench.Act(capsule);
        // Kept for the checks that follow a Type or Show call; every call overwrites them.
        flags = capsule.flags;
        color = canvas.fontColor;
        return capsule.text;
    }

    CellTestBench bench;
    std::uint8_t flags = 0;
    std::uint32_t color = 0;
};

TEST_F(ValueCellsTest, TypedValuesLandInTheirBytes)
{
    using namespace MemMap;
    // Where a case names a unit, the bytes follow from it, high byte first. For example, 1.2 s is
    // 1200 = 0x04B0, and -110 is 256 - 110 = 0x92. 1750 Hz in tenths is 17500 = 0x445C. 3500 Hz is
    // held at 3000 and stored as 30000 = 0x7530, while 100 Hz is raised to 400 and stored as 4000
    // = 0x0FA0.
    const struct {
        const char* name;
        std::uint32_t id;
        std::int32_t argument;
        const char* typed;
        int offset;
        std::vector<std::uint8_t> bytes;
        const char* shown;
        std::uint32_t category = CT_Null;
    } cases[] = {
        {"power save in tenths", CL_Comm_PwrSave_Timer1, 0, "1.5", PowerSaveTimer1, {15}, "  1.500"},
        {"check timer word", CL_Dig_Tim_Chk, 0, "1.2", DigCheckTimer, {0x04, 0xB0}, "  1.200"},
        {"signed level", CL_Dig_Tim_L0Level, 0, "-110", DigitalLevel, {0x92}, "-110"},
        {"TAC in hundredths", CL_Msk_TimingErr_TAC, 0, "2.5", MskTimingTac, {250}, "  2.50"},
        {"GPS interval in half minutes", CL_Msk_Cfg_Gps_IntervalTimer, 0, "1:15", GpsInterval, {3}, " 1:30"},
        {"key lock word in seconds", CL_KDisp_Auto_KeyLock_Timer, 0, "2:05", AutoKeyLockTimer, {0, 125}, " 2:05"},
        {"MDC self id of system 2", CL_Mdc_General_Self_Id, 2, "a1b", MdcSelfId + 2 * MdcSystemSize, {0x0A, 0x1B}, "0A1B"},
        {"MDC display time as fives", CL_Mdc_Emg_Disp_Time, 1, "12.5", MdcEmergencyDisplay + MdcSystemSize, {25}, " 12.5"},
        {"shake timer stored times five", CL_Emer_ShakeFunction_Timer, 0, "3", ShakeTimer, {30}, "  3.000"},
        {"beep frequency in tenths of Hz", CL_Exp_BeepFreq_Low, 0, "1750", BeepFrequencies, {0x44, 0x5C}, "1750"},
        {"high beep in tenths of Hz", CL_Exp_BeepFreq_High, 0, "2500", BeepFrequencyHigh, {0x61, 0xA8}, "2500"},
        {"second high beep limited to 3000 Hz", CL_Exp_BeepFreq_High2, 0, "3500", BeepFrequencyHigh2, {0x75, 0x30}, "3000"},
        {"second high beep at least 400 Hz", CL_Exp_BeepFreq_High2, 0, "100", BeepFrequencyHigh2, {0x0F, 0xA0}, "400"},
        {"first comment padded with spaces", CL_Comm_CloneComment1, 0, "Fleet 7", CommentTexts,
         {'F', 'l', 'e', 'e', 't', ' ', '7', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 0}, "Fleet 7"},
        {"second comment: other characters as spaces, cut to 16", CL_Comm_CloneComment2, 0,
         "N\x01rth\xE9 yard and more", CommentTexts + CommentTextLength,
         {'N', ' ', 'r', 't', 'h', ' ', ' ', 'y', 'a', 'r', 'd', ' ', 'a', 'n', 'd', ' '}, "N rth  yard and"},
        {"own id padded", CL_Msk_Presl_Own_Id, 0, "7", MskOwnId, {0, 7}, "0007"},
        {"repeat digit", CL_5TTx_SpTone_Group, 0, "E", SpToneGroup, {14}, "E"},
        {"user password nibbles", CL_Comm_UserPassword, 0, "12", UserPassword, {0x00, 0x12}, "0012"},
        {"dealer passcode nibbles", CL_Comm_DealerPasscode, 0, "9876543", DealerPasscode, {0x98, 0x76, 0x54}, "987654"},
        {"call-list address as decimal digits", CL_Msk_CallList_Adr, 2, "123", MskCallNumbers + 2 * 4, {0x01, 0x23, 0x00},
         "0123", CT_MSK_CallList},
        {"call-list input positions above the update bit", CL_Msk_CallList_Digit, 1, "24", MskCalls + 1 * 10 + 8, {0x50},
         "_2_4", CT_MSK_CallList},
        {"transmit-code input positions above the update bit", CL_5TTx_InputDigit, 3, "1357", TxCodes + 3 * 10 + 8,
         {0xAA}, "1_3_5_7", CT_TX_Code},
    };
    // For GPS, 1:15 is 75 s, which is 2.5 half minutes; it is stored as 3 and shown as 1:30. The
    // key lock keeps 2:05 as 125 s. For system 2 the id sits two MdcSystemSize blocks on, and
    // "a1b" reads back as 0A1B. The second comment turns \x01 and \xE9 into spaces and cuts at 16
    // characters, and its trailing space is not shown. Seven dealer digits keep the first six, in
    // three bytes.
    for (const auto& c : cases) {
        EXPECT_EQ(Type(c.id, c.typed, c.argument, c.category), c.shown) << c.name;
        // Only as many bytes as the case lists are compared, starting at its offset.
        const std::vector<std::uint8_t> stored(Image() + c.offset, Image() + c.offset + c.bytes.size());
        EXPECT_EQ(stored, c.bytes) << c.name;
    }
}

// The comments and beep tones typed into their cells come back byte for byte from the file they
// are saved in, and saving the reopened document writes the same file again.
TEST_F(ValueCellsTest, PlacedCellsRoundTripThroughASavedFile)
{
    using namespace MemMap;
    TempFolder folder;
    CloneLinkSettings link;
    DocumentImages document;
    LoadTestDefaults(document, 0);
    ResetFromDefaults(document);
    bench.controller.image.Assign(document.current);
    // Values go into the bench image through their cells. The whole image then becomes the
    // document's current image before saving.
    Type(CL_Comm_CloneComment1, "Fleet 7");
    Type(CL_Comm_CloneComment2, "North yard");
    Type(CL_Exp_BeepFreq_High, "2500");
    Type(CL_Exp_BeepFreq_High2, "440");
    document.current.Assign(bench.controller.image);
    const std::string path = folder / "saved.icf";
    ASSERT_EQ(SaveCloneFile(document, path), FlowResult::Done());
    const std::string text = ReadWholeFile(path);
    // The two comment fields are written as one line, each without its padding.
    EXPECT_NE(text.find("\r\n#Comment=Fleet 7North yard\r\n"), std::string::npos);

    DocumentImages reopened;
    LoadTestDefaults(reopened, 0);
    TestCloneHost host(reopened, link);
    ASSERT_EQ(OpenCloneFile(reopened, path, host), FlowResult::Done());
    // The six beep-frequency bytes and the whole comment area must match the first document
    // exactly.
    for (const auto& [first, length] : {std::pair{BeepFrequencies, 6}, std::pair{CommentTexts, CommentLength}})
        EXPECT_EQ(std::memcmp(reopened.current.Data() + first, document.current.Data() + first, length), 0) << first;
    bench.controller.image.Assign(reopened.current);
    EXPECT_EQ(Show(CL_Comm_CloneComment2), "North yard");
    EXPECT_EQ(Show(CL_Exp_BeepFreq_High2), "440");

    const std::string again = folder / "again.icf";
    ASSERT_EQ(SaveCloneFile(reopened, again), FlowResult::Done());
    // Saving the reopened document must reproduce the first file byte for byte.
    EXPECT_EQ(ReadWholeFile(again), text);
}

TEST_F(ValueCellsTest, UserTonePeriodOfTheLastRowLiesApart)
{
    // Row 14 keeps its period at LastUserTonePeriod, and its slot in UserTonePeriods stays 0.
    // Periods are stored in thousandths: 0.2 becomes 200, and 0.0125 is 12.5, stored as 13.
    Type(CL_UTone_TonePeriod, "0.2", 14, CT_UserTone);
    EXPECT_EQ(Image()[MemMap::LastUserTonePeriod], 200);
    EXPECT_EQ(Image()[MemMap::UserTonePeriods + 14], 0);
    Type(CL_UTone_TonePeriod, "0.0125", 3, CT_UserTone);
    EXPECT_EQ(Image()[MemMap::UserTonePeriods + 3], 13);
}

TEST_F(ValueCellsTest, RowsBeyondTheTableHaveNoPlace)
{
    // Arguments 5, -1 and 15 lie outside their tables. Each shows "----", and no byte of the image
    // may change.
    const std::vector<std::uint8_t> before(Image(), Image() + cmcEeprom::ImageSize);
    EXPECT_EQ(Type(CL_Mdc_General_Rx_Sync_Threshold, "30", 5), "----");
    EXPECT_EQ(Type(CL_Mdc_General_Self_Id, "1234", -1), "----");
    EXPECT_EQ(Type(CL_UTone_TonePeriod, "0.1", 15, CT_UserTone), "----");
    EXPECT_TRUE(std::equal(before.begin(), before.end(), Image()));
}

TEST_F(ValueCellsTest, OffAndEndlessForms)
{
    // A cell with an off form accepts "off", stores 0 and shows OFF. Tot_Reset and RptCycle show
    // their words for the values the image holds.
    EXPECT_EQ(Type(CL_Comm_AtResetTimer_A, "off"), "OFF");
    EXPECT_EQ(Image()[MemMap::AutoResetTimerA], 0);
    EXPECT_EQ(Show(CL_Comm_Tot_Reset), "OFF");
    EXPECT_EQ(Show(CL_Emer_Setting_RptCycle), "Endless");

    // Without an off form "off" is 0 where 0 is in range; where it is not, the value stays.
    const struct {
        const char* name;
        std::uint32_t cell;
        int address;
        int before;
        int after;
    } cases[] = {
        {"time-out timer from 0", CL_Comm_Tot_Timer, MemMap::TimeOutTimer, 30, 0},
        {"DTMF timer from 0", CL_Dtmf_DtmfTimer, MemMap::DtmfTimer, 12, 0},
    };
    // Each case starts from a non-zero byte, so a 0 afterwards comes from the typed "off".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Image()[c.address] = static_cast<std::uint8_t>(c.before);
        Type(c.cell, "off");
        EXPECT_EQ(Image()[c.address], c.after);
    }
    SetWord(Image(), MemMap::DigCheckTimer, 500);
    // The word is in thousandths (1.2 s is 1200), so the lowest value, 0.1 s, is 100 and 0 is out
    // of range.
    Type(CL_Dig_Tim_Chk, "off");
    EXPECT_EQ(GetWord(Image(), MemMap::DigCheckTimer), 500) << "0.1 s at least: the value stays";
}

TEST_F(ValueCellsTest, TimeOutTimerIsShorterOnTheSmallModel)
{
    // Model 3 holds a typed 200 at 180; model 0 stores it as typed.
    bench.controller.model = 3;
    Type(CL_Comm_Tot_Timer, "200");
    EXPECT_EQ(Image()[MemMap::TimeOutTimer], 180);
    bench.controller.model = 0;
    Type(CL_Comm_Tot_Timer, "200");
    EXPECT_EQ(Image()[MemMap::TimeOutTimer], 200);
}

TEST_F(ValueCellsTest, KeysStepOrOpenTheEditor)
{
    std::string text;
    Image()[MemMap::MskTimingNA] = 8;
    // Space steps the value: from 8 it goes to 1, and the capsule text shows the new value.
    Press(CL_Msk_TimingErr_NA, CellKey::Space, text);
    EXPECT_EQ(Image()[MemMap::MskTimingNA], 1);
    EXPECT_EQ(text, "1");

    // Identifiers take no steps: space opens the editor and the value stays.
    SetWord(Image(), MemMap::MskMdcSelfId, 0x1234);
    EXPECT_EQ(Press(CL_Comm_Msk_Mdc_SelfID, CellKey::Space, text), CellResult::OpenEditor);
    EXPECT_EQ(GetWord(Image(), MemMap::MskMdcSelfId), 0x1234);

    // Enter edits the trimmed value.
    Image()[MemMap::PowerSaveTimer1] = 15;
    // The editor starts from "1.500", which is the shown "  1.500" without its leading spaces.
    EXPECT_EQ(Press(CL_Comm_PwrSave_Timer1, CellKey::Enter, text), CellResult::OpenEditor);
    EXPECT_EQ(text, "1.500");

    // A '-' on a signed cell opens the editor holding the '-', whereas 'F' on the repeat cell is
    // not taken.
    EXPECT_EQ(Press(CL_Dig_Tim_L0Level, '-', text), CellResult::OpenEditor);
    EXPECT_EQ(text, "-");
    EXPECT_EQ(Press(CL_5TTx_SpTone_Repeat, 'F', text), CellResult::Nothing);
}

TEST_F(ValueCellsTest, MdcSelfIdZeroIsMarked)
{
    // The id of system 1 in the starting image reads as zero and is marked; typing 1 clears the
    // mark.
    Show(CL_Mdc_General_Self_Id, 1);
    EXPECT_TRUE(flags & CapsuleFlag::Mismatch);
    Type(CL_Mdc_General_Self_Id, "1", 1);
    EXPECT_FALSE(flags & CapsuleFlag::Mismatch);
}

TEST_F(ValueCellsTest, AddressRangesFollowTheIndividualCount)
{
    const struct {
        const char* name;
        const char* count;
        const char* individualRow1;
        bool killerMarked;  // killer address 50
        bool fixBaseMarked;  // fixed base id 100
    } cases[] = {
        {"no individuals", "0", "----", true, true},
        {"one individual", "1", "0000 (No Edit)", true, true},
        {"killer at the last individual", "51", "0050 (No Edit)", false, true},
        {"a hundred", "100", "0099 (No Edit)", false, true},
        {"fixed base id just inside", "101", "0100 (No Edit)", false, false},
        {"every address individual", "4095", "4094 (No Edit)", false, false},
    };
    // The killer stays at 50 and the fixed base id at 100 while the count varies. Row 1 of the
    // individual range shows count - 1, or ---- with no individuals. The killer is unmarked once
    // 50 is below the count (51 and up), and the base id once 100 is (101 and up).
    SetWord(Image(), MemMap::MskKillerAddress, 50);
    SetWord(Image(), MemMap::MskStatusFixBaseId, 100);
    for (const auto& c : cases) {
        Type(CL_Msk_AdrRange_Group, c.count);
        EXPECT_EQ(GetWord(Image(), MemMap::MskIndividualCount), std::stoi(c.count)) << c.name;
        EXPECT_EQ(Show(CL_Msk_AdrRange_Individual, 1), c.individualRow1) << c.name;
        Show(CL_Msk_AdrRange_Killer);
        EXPECT_EQ((flags & CapsuleFlag::OutOfRange) != 0, c.killerMarked) << c.name;
        Show(CL_Msk_Cfg_Status_FixBaseId);
        EXPECT_EQ((flags & CapsuleFlag::OutOfRange) != 0, c.fixBaseMarked) << c.name;
    }
    // Whatever the count, group row 1 ends at 4095, individual row 0 starts at 0000, and row 2 has
    // no value. A count above 4095 is refused.
    EXPECT_EQ(Show(CL_Msk_AdrRange_Group, 1), "4095 (No Edit)");
    EXPECT_EQ(Show(CL_Msk_AdrRange_Individual, 0), "0000 (No Edit)");
    EXPECT_EQ(Show(CL_Msk_AdrRange_Individual, 2), "error");
    // Beyond the highest address the count is refused.
    EXPECT_EQ(Type(CL_Msk_AdrRange_Group, "5000"), "4095");
}

// Words a page shows beside its values come from the language overlay, not from the program.
TEST_F(ValueCellsTest, LabelsBesideValuesSpeakTheLanguage)
{
    AddListItemCells(bench.behaviours);
    const struct {
        const char* name;
        const char* overlay;
        std::uint32_t category;
        std::uint32_t id;
        std::int32_t argument;
        const char* shown;
    } cases[] = {
        {"English fixed range end", "RT5064N_EN.OVL", CT_MSK_AdrRange, CL_Msk_AdrRange_Individual, 0, "0000 (No Edit)"},
        {"German fixed range end", "RT5064N_DE.OVL", CT_MSK_AdrRange, CL_Msk_AdrRange_Individual, 0,
         "0000 (nicht \xE4nderbar)"},
        {"German highest group address", "RT5064N_DE.OVL", CT_MSK_AdrRange, CL_Msk_AdrRange_Group, 1,
         "4095 (nicht \xE4nderbar)"},
        {"English autodial row", "RT5064N_EN.OVL", CT_DTMF, CL_Dtmf_ChNo, 0, "Autodial"},
        {"German autodial row", "RT5064N_DE.OVL", CT_DTMF, CL_Dtmf_ChNo, 0, "Autowahl"},
        {"German emergency row", "RT5064N_DE.OVL", CT_DTMF, CL_Dtmf_ChNo, 6, "Notruf"},
        {"German log row", "RT5064N_DE.OVL", CT_DTMF, CL_Dtmf_ChNo, 7, "Log/ID"},
        {"German numbered row", "RT5064N_DE.OVL", CT_DTMF, CL_Dtmf_ChNo, 3, "4"},
    };
    // One individual, so individual row 0 shows its fixed end.
    Type(CL_Msk_AdrRange_Group, "1");
    // DTMF rows 0, 6 and 7 show words; other rows show argument + 1, so argument 3 shows 4.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The overlay applies only while this object lives, so each case shows its own language.
        const ScopedLanguage language(c.overlay);
        EXPECT_EQ(Show(c.id, c.argument, c.category), c.shown);
    }
}

TEST_F(ValueCellsTest, RadioTextsArePaddedToTheirField)
{
    // The caption field holds five bytes ending in 0, so only "xy" of "xyz" fits. %1F is stored as
    // the single byte 0x1F.
    const int captions = MemMap::DigitalSetModes + 8;  // the second caption
    EXPECT_EQ(Type(CL_TSetM_BeepOn, "B.%1Fxyz"), "B.%1Fxy");
    const std::vector<std::uint8_t> stored(Image() + captions, Image() + captions + 5);
    EXPECT_EQ(stored, (std::vector<std::uint8_t>{0xC2, 0x1F, 'x', 'y', 0}));
    EXPECT_EQ(Type(CL_Dig_ProgMes_LowBatt, "LOW"), "LOW");
    // Messages are 8 bytes apart; the 13th holds LOW padded with five spaces.
    const int lowBatt = MemMap::DigitalMessages + 12 * 8;
    EXPECT_EQ(std::string(Image() + lowBatt, Image() + lowBatt + 8), "LOW     ");
}

TEST_F(ValueCellsTest, ClonePasswordKeepsPrintableCharactersWithinItsField)
{
    EXPECT_EQ(Show(CL_Comm_ClonePasswordStr), "[Input the password]");
    EXPECT_EQ(color, ColorNotAvailable);
    // The tab ends the text: byte 2 becomes 0 and "cd" lands after it, so only "ab" shows.
    EXPECT_EQ(Type(CL_Comm_ClonePasswordStr, "ab\tcd"), "ab");
    EXPECT_EQ(Image()[MemMap::ClonePassword + 2], 0);
    EXPECT_EQ(Image()[MemMap::ClonePassword + 3], 'c');

    // A full field with no NUL ends at the field, not at the next setting.
    Image()[MemMap::ClonePassword + 16] = 'X';
    // Sixteen characters fill the field with no 0. The last two typed characters are dropped, and
    // the byte after the field keeps its X.
    EXPECT_EQ(Type(CL_Comm_ClonePasswordStr, "0123456789ABCDEFGH"), "0123456789ABCDEF");
    EXPECT_EQ(Image()[MemMap::ClonePassword + 16], 'X');
}

// Answers the password dialog as told and remembers what it was shown.
class ScriptedPasswords final : public PasswordDialog {
public:
    // Records the password the dialog starts from. Returning an empty optional acts as a cancel.
    std::optional<std::string> AskReadWritePassword(const std::string& current) override
    {
        shown.push_back(current);
        return answer;
    }
    std::optional<std::string> answer;
    std::vector<std::string> shown;
};

TEST_F(ValueCellsTest, ClonePasswordKeysAskTheDialogAndStoreOnlyAConfirmedPassword)
{
    std::string text;
    // With no password dialog installed, Enter only reports the not-connected status.
    Press(CL_Comm_ClonePasswordStr, CellKey::Enter, text);
    EXPECT_EQ(bench.StatusTexts(),
              std::vector<std::string>{bench.language.store().Line("GI_Bottom_NotConnected", 5)});

    ScriptedPasswords passwords;
    bench.services.passwords = &passwords;
    // Reinstall makes the bench use the dialog just placed in services.
    bench.Reinstall();
    passwords.answer = "open sesame";
    Press(CL_Comm_ClonePasswordStr, 'x', text);
    EXPECT_EQ(text, "open sesame");
    passwords.answer = std::nullopt;
    // A cancel keeps the stored password.
    Press(CL_Comm_ClonePasswordStr, CellKey::Enter, text);
    EXPECT_EQ(text, "open sesame") << "cancelled";
    // A confirmed empty answer stores 0 in the first byte, which shows the placeholder.
    passwords.answer = "";
    Press(CL_Comm_ClonePasswordStr, CellKey::Enter, text);
    EXPECT_EQ(text, "[Input the password]") << "confirmed empty: no password";
    EXPECT_EQ(Image()[MemMap::ClonePassword], 0);
    // Left asks nothing, so three dialogs ran: one for 'x' and two for the Enter presses.
    Press(CL_Comm_ClonePasswordStr, CellKey::Left, text);
    EXPECT_EQ(passwords.shown, (std::vector<std::string>{"", "open sesame", "open sesame"}))
        << "each dialog starts from the stored password; other keys ask nothing";
}

TEST_F(ValueCellsTest, DtmfCodeKeepsTwentyFourDigits)
{
    // Of 28 characters, 24 are kept. a to d stay as letters, while e and f show as * and #.
    EXPECT_EQ(Type(CL_Dtmf_Code, "0123456789*#abcdef0123456789", 2, CT_DTMF), "0123456789*#ABCD*#012345");
    const datCh record = Stored(RecordKind::Dtmf, 2);
    EXPECT_EQ(record.dtmf.digitCount, 24);
    // * is stored as 14 and # as 15.
    EXPECT_EQ(record.dtmf.digits[10], 14);
    EXPECT_EQ(record.dtmf.digits[11], 15);
    // Retyping two digits clears the slots after them.
    EXPECT_EQ(Type(CL_Dtmf_Code, "12", 2, CT_DTMF), "12");
    EXPECT_EQ(Stored(RecordKind::Dtmf, 2).dtmf.digits[2], 0);
}

TEST_F(ValueCellsTest, FiveToneCodesWithRepeatDigitAndLongTone)
{
    // 14 makes E the repeat digit, as in the typed-values case.
    Image()[MemMap::SpToneGroup] = 14;
    EXPECT_EQ(Type(CL_5TRx_RxCode, "12+4", 1, CT_RX_Code), "12+4");
    const datCh rx = Stored(RecordKind::RxCode, 1);
    // Unused positions hold 15. The '+' takes 0 in the code, and the long-tone byte reads 0x20.
    const std::uint8_t expected[] = {1, 2, 0, 4, 15, 15, 15, 15};
    EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), rx.decode.code));
    EXPECT_EQ(rx.decode.longTone, 0x20);
    // Seven characters fit; * becomes 14 and the eighth position holds 15.
    EXPECT_EQ(Type(CL_5TTx_TxCode, "1*23456789", 0, CT_TX_Code), "1*23456");
    EXPECT_EQ(Stored(RecordKind::TxCode, 0).txCode.code[1], 14);
    EXPECT_EQ(Stored(RecordKind::TxCode, 0).txCode.code[7], 15);
}

TEST_F(ValueCellsTest, RecordTextsAndTones)
{
    EXPECT_EQ(Type(CL_Dtmf_Text, "OFFICE.", 0, CT_DTMF), "OFFICE.");
    const datCh dtmf = Stored(RecordKind::Dtmf, 0);
    // The seven typed characters come back from six stored bytes, and byte 7 is a space.
    EXPECT_EQ(std::string(dtmf.name, dtmf.name + 6), "OFFIC\xC5");
    EXPECT_EQ(dtmf.name[7], ' ');

    // 1500 Hz is stored in tenths as 15000. The cell is marked while the high bound is still below
    // it, and typing 1600 there clears the mark.
    EXPECT_EQ(Type(CL_UTone_Dec_Low, "1500", 3, CT_UserTone), "1500.0");
    EXPECT_EQ(Stored(RecordKind::UserTone, 3).userTone.lowBound, 15000);
    EXPECT_TRUE(flags & CapsuleFlag::Mismatch);  // the high bound is still below
    Type(CL_UTone_Dec_High, "1600", 3, CT_UserTone);
    EXPECT_FALSE(flags & CapsuleFlag::Mismatch);
}

TEST_F(ValueCellsTest, IdentityGroupAddressOutsideItsRangeIsMarked)
{
    // With 100 individuals, address 150 is marked in row 0 but not in row 1.
    SetWord(Image(), MemMap::MskIndividualCount, 100);
    Type(CL_Msk_IdGroup_Adr, "150", 0, CT_MSK_IdGroup);
    EXPECT_EQ(Stored(RecordKind::MskGroup, 0).mskGroup.address, 150);
    EXPECT_TRUE(flags & CapsuleFlag::OutOfRange);
    Type(CL_Msk_IdGroup_Adr, "150", 1, CT_MSK_IdGroup);
    EXPECT_FALSE(flags & CapsuleFlag::OutOfRange);
}

TEST_F(ValueCellsTest, CallListAddressBeyondTheAddressesIsMarked)
{
    EXPECT_EQ(Type(CL_Msk_CallList_Adr, "4095", 31, CT_MSK_CallList), "4095");
    EXPECT_FALSE(flags & CapsuleFlag::OutOfRange);
    // A number the radio keeps in decimal digits may lie beyond the highest address; it is
    // shown as stored and marked, and typing it is refused.
    std::fill_n(Image() + MemMap::MskCallNumbers + 31 * 4, 2, std::uint8_t{0x50});
    // Two 0x50 bytes read as the decimal number 5050, which is above 4095.
    EXPECT_EQ(Show(CL_Msk_CallList_Adr, 31, CT_MSK_CallList), "5050");
    EXPECT_TRUE(flags & CapsuleFlag::OutOfRange);
    // 4096 is refused, and the stored 5050 stays.
    EXPECT_EQ(Type(CL_Msk_CallList_Adr, "4096", 31, CT_MSK_CallList), "5050");
    // Digits that are no number: the empty entry of a new document, neither shown nor marked.
    std::fill_n(Image() + MemMap::MskCallNumbers + 31 * 4, 2, std::uint8_t{0xFF});
    EXPECT_EQ(Show(CL_Msk_CallList_Adr, 31, CT_MSK_CallList), "");
    EXPECT_FALSE(flags & CapsuleFlag::OutOfRange);
    // Typing a valid number replaces the empty entry.
    EXPECT_EQ(Type(CL_Msk_CallList_Adr, "17", 31, CT_MSK_CallList), "0017");
}

TEST_F(ValueCellsTest, TwoToneDecodeFrequencySetsItsBounds)
{
    // The first frequency of row 0 has no value yet.
    EXPECT_EQ(Show(CL_2T_RxFreq_1st, 0, CT_2Tone_Code), "----");
    EXPECT_EQ(Type(CL_2T_RxFreq_2nd, "1000", 3, CT_2Tone_Code), "1000.0");
    const datCh record = Stored(RecordKind::TwoTone, 3);
    // 1000 Hz is 10000 tenths, and the bounds lie 200 tenths (2 %) either side. A typed 100 is
    // raised to 250.0.
    EXPECT_EQ(record.twoTone.frequency2, 10000);
    EXPECT_EQ(record.twoTone.low2, 9800);
    EXPECT_EQ(record.twoTone.high2, 10200);
    EXPECT_EQ(Type(CL_2T_RxFreq_2nd, "100", 3, CT_2Tone_Code), "250.0");
}

TEST_F(ValueCellsTest, UserCtcssToneWithinTheOverlaysBounds)
{
    // Reads the tone as a high-byte-first word in tenths of Hz.
    const auto stored = [this] { return Image()[MemMap::UserCtcss] << 8 | Image()[MemMap::UserCtcss + 1]; };
    const struct {
        const char* typed;
        const char* shown;
        int tenths;
    } cases[] = {
        {"88.5", " 88.5", 885},
        {"60", " 60.0", 600},      // the lowest bound
        {"59.9", " 60.0", 600},    // below: held at the bound
        {"254", "254.0", 2540},
        {"254.1", "254.0", 2540},  // above: held at the bound
        {"100.04", "100.0", 1000},
    };
    // Values outside 60.0 to 254.0 are held at the nearer bound, and 100.04 keeps one decimal,
    // giving 1000.
    for (const auto& c : cases) {
        EXPECT_EQ(Type(CL_Exp_UserCtcss, c.typed), c.shown) << c.typed;
        EXPECT_EQ(stored(), c.tenths) << c.typed;
    }
    std::string text;
    // Space and Backspace leave the last stored value of 1000 in place.
    Press(CL_Exp_UserCtcss, CellKey::Space, text);
    Press(CL_Exp_UserCtcss, CellKey::Backspace, text);
    EXPECT_EQ(stored(), 1000);  // a tone is not stepped
}

} // namespace
