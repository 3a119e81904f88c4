/*
 * Checks the cells that UnplacedCells lists. The table must be sorted, hold each id once, stay
 * below CellCount and be unclaimed by the program's behaviours. Each listed cell must paint "----"
 * in the not-available colour. No key, typed text or popup result may alter the image, in any of
 * the model variants and in two categories. The fixture fills the image with a pattern and keeps a
 * copy for ImageUnchanged, while Run applies the answer every unplaced cell must give: result
 * Nothing, text "----" and marks cleared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cells/CellIds.h"
#include "model/CellBehaviours.h"
#include "model/CellFamilies.h"
#include "model/CellValue.h"
#include "model/HandleCell.h"
#include "model/UnplacedCells.h"
#include "support/CellTestBench.h"

namespace {

// Models 0 to 3 are each set on the controller before the inputs run.
constexpr int ModelVariants = 4;

// Every item identifier a popup list can hand back, with values a list could hold.
constexpr std::uint32_t PopupItems[] = {Flex0, Flex1, Flex2, FlexMark, FlexDtcs, FlexKeyOpt,
                                        FlexZoneSel, FlexCHSel, FlexScrmPort, FlexAdjCh};
constexpr std::int32_t PopupValues[] = {0, 1, 5, 99, 255};
// These cover empty, signed, fractional, hexadecimal-looking and minutes:seconds text.
const char* const TypedInputs[] = {"", "0", "1", "OFF", "255", "-5", "12.5", "4095", "ABCD", "%1F", "9:59"};

// Keys a grid can send: every character, the Enter alias and the arrows.
std::vector<std::int32_t> AllKeys()
{
    // Key codes 1 to 255 plus three named keys, 258 in all. Code 0 is not sent.
    std::vector<std::int32_t> keys;
    for (std::int32_t key = 1; key <= 255; ++key)
        keys.push_back(key);
    keys.insert(keys.end(), {CellKey::EnterAlias, CellKey::Left, CellKey::Right});
    return keys;
}

class UnplacedCellsTest : public ::testing::Test {
protected:
    UnplacedCellsTest()
    {
        // A busy image: any stray write shows, and every channel row is in use.
        std::uint8_t* bytes = bench.controller.image.Data();
        // Byte i holds the low 8 bits of i * 37 + 11. For example, byte 0 is 11 and byte 7 is 270
        // - 256 = 14. Because 37 is odd, any 256 bytes in a row all differ.
        for (std::int32_t i = 0; i < cmcEeprom::ImageSize; ++i)
            bytes[i] = static_cast<std::uint8_t>(i * 37 + 11);
        before.assign(bytes, bytes + cmcEeprom::ImageSize);
    }

    // Runs the handler and checks what every unplaced cell must answer.
    void Run(cmcCellCapsule& capsule)
    {
        // Marks are set first, so finding them clear afterwards shows that the handler cleared
        // them.
        capsule.flags = CapsuleFlag::Marks;
        EXPECT_EQ(bench.Act(capsule), CellResult::Nothing);
        EXPECT_EQ(capsule.text, "----");
        EXPECT_EQ(capsule.flags & CapsuleFlag::Marks, 0);
    }
    bool ImageUnchanged() const
    {
        const std::uint8_t* bytes = bench.controller.image.Data();
        return std::equal(before.begin(), before.end(), bytes);
    }

    CellTestBench bench;
    std::vector<std::uint8_t> before;
};

TEST_F(UnplacedCellsTest, TableIsSortedAndNoFamilyClaimsItsCells)
{
    const auto cells = UnplacedCells();
    // Sorted with no equal neighbours means every id appears exactly once.
    EXPECT_TRUE(std::is_sorted(cells.begin(), cells.end()));
    EXPECT_EQ(std::adjacent_find(cells.begin(), cells.end()), cells.end());
    const CellBehaviours& program = ProgramCellBehaviours();
    for (const std::uint32_t cell : cells) {
        SCOPED_TRACE(cell);
        EXPECT_TRUE(IsUnplacedCell(cell));
        EXPECT_LT(cell, CellCount);
        EXPECT_EQ(program.Find(cell), nullptr);
    }
    // Placed settings and CL_Null must stay outside the table.
    for (const std::uint32_t placed : {CL_SetM_BeepLev, CL_Comm_Tot, CL_Mch_FreqR, CL_Null})
        EXPECT_FALSE(IsUnplacedCell(placed));
}

TEST_F(UnplacedCellsTest, PaintedAsNotAvailable)
{
    for (const std::uint32_t id : UnplacedCells()) {
        SCOPED_TRACE(id);
        cmcCellObj cell = CellTestBench::Cell(CT_Null, id);
        CellCanvas canvas;
        cmcCellCapsule capsule;
        capsule.cell = &cell;
        capsule.canvas = &canvas;
        Run(capsule);
        EXPECT_EQ(canvas.fontColor, ColorNotAvailable);
    }
    // Painting unplaced cells must leave the status log empty.
    EXPECT_TRUE(bench.StatusTexts().empty());
}

TEST_F(UnplacedCellsTest, NoKeyInputOrPopupResultChangesTheImage)
{
    // Printable keys must report this restricted-edit line exactly once; other keys report
    // nothing.
    const std::string restricted = bench.language.store().Line("GI_Botttom_EditRestrected", 0);
    const std::vector<std::int32_t> keys = AllKeys();
    for (int model = 0; model < ModelVariants; ++model) {
        bench.controller.model = model;
        for (const std::uint32_t category : {CT_Null, CT_Mch}) {
            for (const std::uint32_t id : UnplacedCells()) {
                SCOPED_TRACE(testing::Message() << "model " << model << " category " << category << " cell " << id);
                // Argument 3 gives the cell a row index, as a table row would.
                cmcCellObj cell = CellTestBench::Cell(category, id, 3);
                for (const std::int32_t key : keys) {
                    // The log is cleared for each key, so the status texts checked belong to that
                    // key alone.
                    bench.log.clear();
                    cmcCellCapsule capsule = bench.Action(cell, key);
                    Run(capsule);
                    const std::vector<std::string> status = bench.StatusTexts();
                    if (CellKey::IsPrintable(key))
                        ASSERT_EQ(status, std::vector<std::string>{restricted}) << "key " << key;
                    else
                        ASSERT_TRUE(status.empty()) << "key " << key;
                }
                for (const char* text : TypedInputs) {
                    cmcCellCapsule capsule = bench.Action(cell);
                    capsule.inputKind = CellInput::Typed;
                    capsule.input = text;
                    Run(capsule);
                }
                for (const std::uint32_t item : PopupItems) {
                    for (const std::int32_t value : PopupValues) {
                        // A popup result arrives as the parent capsule, whose cell carries the
                        // chosen item id with the value as its argument.
                        cmcCellObj chosenCell = CellTestBench::Cell(category, item, value);
                        cmcCellCapsule chosen;
                        chosen.cell = &chosenCell;
                        cmcCellCapsule capsule = bench.Action(cell);
                        capsule.inputKind = CellInput::Popup;
                        capsule.parent = &chosen;
                        Run(capsule);
                    }
                }
                // The image is compared once per cell, after all its inputs. The assertion stops
                // the test at the first cell that changed it.
                ASSERT_TRUE(ImageUnchanged());
            }
        }
    }
}

} // namespace
