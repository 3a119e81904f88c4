/*
 * Checks how cmcCellObj::ParseNext reads one bar-separated cell of a sheet row. It yields the
 * trimmed display text with escapes and counter expressions, the category, cell, argument and
 * argument text of its binding, and the look letters, colour, image, popup menu and font. Brace
 * blocks hold the attributes, and a $ name pulls in a model row from the Models overlay; that
 * model may itself name models. The fixture parses an optional model row first and keeps it as a
 * member, since a parsed cell can still hand out the model's font and popup menu. Counters feed
 * @ch references and are reset before each table case, and configuration mistakes must end in
 * exactly one fatal message.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "cells/cmcCellObj.h"
#include "support/MessageCapture.h"
#include "support/TestOverlay.h"

namespace {

// Overlay rows come in pairs: a #CellModel_ name line, then the row that $ and the rest of the
// name refer to. Nested reaches eWh through a second model, and Loop names itself. The null
// pointer ends the list after #End_Of_Ovl.
const char* const Models[] = {
    "#CellModel_Basic",
    "<-(Color=clWindow)(Font=DEFAULT_CHARSET,,clWindowText,-17,,,)(PopupMenu=GI_PMenu_Edit)",
    "#CellModel_iChI",
    "^-WH(Color=clGray)(Font=,,clWhite,,,fsBold,)",
    "#CellModel_eWh",
    "S<_WHB",
    "#CellModel_iQp",
    "(%CT_Null.CL_Misc_QuarterPillar)",
    "#CellModel_Nested",
    "($eWh)X(Color=clRed)",
    "#CellModel_Loop",
    "($Loop)",
    "#End_Of_Ovl",
    nullptr,
};

class CellParse : public ::testing::Test {
protected:
    // Parses `row` with `model` as the model cell (parsed first from `modelRow` when given).
    cmcCellObj Parse(const char* row, const char* modelRow = nullptr, std::string* rest = nullptr)
    {
        const cmcCellObj* model = nullptr;
        if (modelRow) {
            // The member is reset first so that nothing from the previous case's model remains.
            modelCell_ = cmcCellObj();
            modelCell_.ParseNext(modelRow, nullptr, nullptr);
            model = &modelCell_;
        }
        cmcCellObj cell;
        // The returned view is the text after the cell's unescaped bar, which a caller passes to
        // the next ParseNext.
        std::string_view left = cell.ParseNext(row, &counters_, model);
        if (rest)
            *rest = left;
        return cell;
    }

    // Makes the Models rows the ones that $ names are looked up in while the fixture exists.
    ScopedLanguage language_{Models};
    // There are ten counters, @ch0 to @ch9. The cases rely on @ch0 and @ch1 starting at 4, so
    // @ch1+1 shows 5 and @ch0++ binds argument 5.
    CellCounters counters_{4, 4, 0, 0, 0, 0, 0, 0, 0, 9};
    // This is a member, not a local, because the parsed cell can hand back the model's own font,
    // as the model-chain test shows.
    cmcCellObj modelCell_;
};

CellLook Look(HAlign h, VAlign v)
{
    CellLook look;
    look.hAlign = h;
    look.vAlign = v;
    return look;
}

// One row and what it must parse to; rest is the text after the cell's unescaped bar.
struct RowCase {
    const char* label;
    const char* row;
    const char* modelRow;
    const char* display;
    const char* rest;
    std::uint32_t category;
    std::uint32_t cell;
    std::int32_t argument;
    const char* argumentText;
};

// A binding without a dot keeps the model's category CT_DTMF and argument text code, but takes its
// own cell and argument 1. %.CL_Null, with an empty category name, gives CategoryNone even over a
// model category.
const RowCase RowCases[] = {
    {"text without braces is trimmed display text", " \t Hello World \t", nullptr, "Hello World", "",
     CategoryNone, CellNone, 0, ""},
    {"escaped bar stays in the cell", "A\\|B|C|D", nullptr, "A|B", "C|D", CategoryNone, CellNone, 0, ""},
    {"trailing bar leaves an empty rest", "A|", nullptr, "A", "", CategoryNone, CellNone, 0, ""},
    {"brace blocks concatenate", " Ch{(%CT_Mch.}an{CL_Mch_No)} nel ", nullptr, "Chan nel", "", CT_Mch,
     CL_Mch_No, 0, ""},
    {"popup menu item", "+Edit...\t{(%CT_PopupMenu.CL_PMenu_Edit:Enter)}", nullptr, "+Edit...", "",
     CT_PopupMenu, CL_PMenu_Edit, 0, "Enter"},
    {"category with no cell", "{($Basic)(%CT_PopupMenu.)}", nullptr, "", "", CT_PopupMenu, CellNone, 0, ""},
    {"binding without dot keeps the model's category", "{(%CL_FBits[1])}",
     "{(%CT_DTMF.CL_Dtmf_Code[3]:code)}", "", "", CT_DTMF, CL_FBits, 1, "code"},
    {"empty category name is none", "{(%.CL_Null)}", "{(%CT_DTMF.)}", "", "", CategoryNone, CL_Null, 0, ""},
    {"argument text drops backslashes, keeps escaped parenthesis",
     "{(%CallSheet[-2]:[St_Common]GI_Sheet_X,Misc\\. \\(a\\)\\\\)}", nullptr, "", "", CategoryNone, CallSheet,
     -2, "[St_Common]GI_Sheet_X,Misc. (a)\\"},
    {"dot in the argument text is not a category", "{(%CallSheet:[St_Common]GI_Sheet_X,Misc. Settings)}",
     nullptr, "", "", CategoryNone, CallSheet, 0, "[St_Common]GI_Sheet_X,Misc. Settings"},
    {"escaped dot is no category", "{(%CL_Null:a\\.b)}", "{(%CT_Scan.)}", "", "", CT_Scan, CL_Null, 0, "a.b"},
    {"model that only binds", "{($iQp)}", nullptr, "", "", CT_Null, CL_Misc_QuarterPillar, 0, ""},
    {"counter arithmetic in display text", "Row \\(@ch1+1)", nullptr, "Row 5", "", CategoryNone, CellNone, 0, ""},
    {"counter advanced, bound and shown", "{(@ch0 ++)(%CT_Mch.CL_Mch_No[@ch0])}No.\\( @ch0 + 10 )|x", nullptr,
     "No.15", "x", CT_Mch, CL_Mch_No, 5, ""},
    {"counter set with blanks", "{(@ch2 = 40)(%CL_Mch_No[@ch2])}\\(@ch2)", nullptr, "40", "", CategoryNone,
     CL_Mch_No, 40, ""},
    {"counter value written with at most six characters", "{(@ch3=-1234567)}\\(@ch3)", nullptr, "-12345", "",
     CategoryNone, CellNone, 0, ""},
    {"display escapes", "A\\nB\\NC\\_D\\x\\\\E\\_", nullptr, "A\nB\nC Dx\\E ", "", CategoryNone, CellNone, 0, ""},
    {"unclosed brace runs to the end", "Text{(%CT_Scan.) more", nullptr, "Text", "", CT_Scan, CellNone, 0, ""},
};

} // namespace

TEST_F(CellParse, RowTextsGiveTheirFields)
{
    for (const auto& c : RowCases) {
        SCOPED_TRACE(c.label);
        // Cases advance and set counters, so a later case would otherwise see the values an
        // earlier one left.
        counters_ = {4, 4, 0, 0, 0, 0, 0, 0, 0, 9};
        std::string rest;
        const cmcCellObj cell = Parse(c.row, c.modelRow, &rest);
        EXPECT_EQ(cell.displayText, c.display);
        EXPECT_EQ(rest, c.rest);
        EXPECT_EQ(cell.category, c.category);
        EXPECT_EQ(cell.cell, c.cell);
        EXPECT_EQ(cell.argument, c.argument);
        EXPECT_EQ(cell.argumentText, c.argumentText);
    }
}

TEST_F(CellParse, FlagLettersAndLookAttributes)
{
    struct Case {
        const char* label;
        const char* row;
        const char* modelRow;
        CellLook look;
    };
    // The eWh model row S<_WHB gives a left, bottom, fit-width, fit-height, bottom-line,
    // selectable look. This value is that look without selectable, as !S leaves it.
    CellLook fitSelectable = Look(HAlign::Left, VAlign::Bottom);
    fitSelectable.fitWidth = fitSelectable.fitHeight = fitSelectable.bottomLine = true;
    CellLook allOn = Look(HAlign::Right, VAlign::Middle);
    allOn.fitWidth = allOn.fitHeight = allOn.joinedLeft = allOn.bottomLine = allOn.topLine = true;
    allOn.selectable = allOn.tiedLeft = true;
    allOn.rightLine = RightLine::Lower;
    // Flag0=1 and Flag7=1 set bits 0 and 7, so 0x01 | 0x80 = 0x81. Value 2, number 8 and a missing
    // number are ignored.
    CellLook flags;
    flags.flags = 0x81;
    // The model sets 0x81 and Flag0=0 clears bit 0, leaving 0x80.
    CellLook modelFlags;
    modelFlags.flags = 0x80;
    CellLook selectable;
    selectable.selectable = true;
    // The Nested model adds X, a full right line, to everything eWh sets.
    CellLook nested = fitSelectable;
    nested.selectable = true;
    nested.rightLine = RightLine::Full;

    // ! negates the letter after it, yet before < it still leaves left alignment set. !! negates
    // nothing, so the S after it still applies. An escaped letter or parenthesis is neither a flag
    // nor an attribute.
    const Case cases[] = {
        {"no braces, no flags", "WHS", nullptr, CellLook()},
        {"every letter", "{WHS+BUTQ>-}", nullptr, allOn},
        {"!S after a model that sets S", "{($eWh)!S}", nullptr, fitSelectable},
        {"! before < still sets left", "{>!<}", nullptr, Look(HAlign::Left, VAlign::Top)},
        {"!X clears the right line", "{Q!X}", nullptr, CellLook()},
        {"!! clears nothing", "{!!S}", nullptr, selectable},
        {"escaped letter and parenthesis are skipped", "{\\S\\(Flag0=1)}", nullptr, CellLook()},
        {"flag attributes, bad forms ignored", "{(Flag0=1)(Flag7=1)(Flag3=2)(Flag8=1)(Flag=1)}", nullptr, flags},
        {"flag cleared over the model", "{(Flag0=0)}", "{(Flag0=1)(Flag7=1)}", modelFlags},
        {"models use models", "{($Nested)}", nullptr, nested},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Parse(c.row, c.modelRow).look, c.look);
    }
}

TEST_F(CellParse, ColourImageAndPopupMenu)
{
    // Only clRed takes effect: clNope is unknown, and with the blank before it clBlue is not taken
    // either, so the earlier red stays.
    const cmcCellObj cell =
        Parse("{(Color=clRed)(Color=clNope)(Color= clBlue)(ImageIndex=12)(PopupMenu=GI_PMenu_Mch)}");
    EXPECT_EQ(cell.color, RgbColor(255, 0, 0));
    EXPECT_EQ(cell.imageIndex, 12);
    EXPECT_EQ(cell.PopupMenuName(), "GI_PMenu_Mch");

    // Without attributes a cell has the window colour, image index -1 and no popup menu name.
    const cmcCellObj plain = Parse("text");
    EXPECT_EQ(plain.color, ColorWindow);
    EXPECT_EQ(plain.imageIndex, -1);
    EXPECT_EQ(plain.PopupMenuName(), "");
}

TEST_F(CellParse, PopupMenuAndFontComeThroughTheModelChain)
{
    cmcCellObj top, middle, cell;
    top.ParseNext("{($Basic)}", nullptr, nullptr);
    middle.ParseNext("{(Color=clRed)}", nullptr, &top);
    // The cell sits two models below top and stores no font of its own, so Font() returns top's
    // font object itself. For that reason top and middle stay alive for as long as the cell is
    // used.
    cell.ParseNext("{(ImageIndex=1)}", nullptr, &middle);
    EXPECT_EQ(cell.PopupMenuName(), "GI_PMenu_Edit");
    EXPECT_FALSE(cell.font.has_value());
    ASSERT_TRUE(top.font.has_value());
    ASSERT_EQ(cell.Font(), &*top.font);
    EXPECT_EQ(cell.Font()->height, -17);
    // The colour field itself holds middle's red, so colour is taken over when the cell is parsed.
    EXPECT_EQ(cell.color, RgbColor(255, 0, 0));

    // Parsing again replaces the popup menu name inherited from top with the cell's own.
    cell.ParseNext("{(PopupMenu=GI_PMenu_NoItem)}", nullptr, &middle);
    EXPECT_EQ(cell.PopupMenuName(), "GI_PMenu_NoItem");
}

TEST_F(CellParse, ResetWithoutModelKeepsCategoryAndArgument)
{
    cmcCellObj cell;
    cell.ParseNext("{(%CT_Mch.CL_Mch_No[5]:t)(ImageIndex=3)S}x", &counters_, nullptr);
    // A second parse without a model leaves category CT_Mch and argument 5 from the first. The
    // cell, argument text, image, selectable flag and display text do not survive.
    cell.ParseNext("plain", &counters_, nullptr);
    EXPECT_EQ(cell.category, CT_Mch);
    EXPECT_EQ(cell.argument, 5);
    EXPECT_EQ(cell.cell, CellNone);
    EXPECT_EQ(cell.argumentText, "");
    EXPECT_EQ(cell.imageIndex, -1);
    EXPECT_FALSE(cell.look.selectable);
    EXPECT_EQ(cell.displayText, "plain");
}

TEST_F(CellParse, CountOnlyTakesCellsWithoutParsingThem)
{
    // Parsed, the unknown cell name would be fatal.
    std::string_view row = "{(%CL_Unknown)}a|b\\|c|{(@ch55++)}";
    int cells = 0;
    cmcCellObj cell;
    while (!row.empty()) {
        // The true fourth argument only finds where the cell ends. The unknown cell name and the
        // two-digit counter, both fatal when parsed, pass unchecked, and the null counters are not
        // needed.
        row = cell.ParseNext(row, nullptr, nullptr, true);
        ++cells;
    }
    // The escaped bar in b\|c stays inside the second cell, so there are three cells. The display
    // text stays empty because nothing was parsed.
    EXPECT_EQ(cells, 3);
    EXPECT_EQ(cell.displayText, "");
}

TEST_F(CellParse, AssignmentIsDeep)
{
    cmcCellObj original = Parse("Text{(Font=,Face,,,10,,)(PopupMenu=GI_PMenu_Edit)(%CT_Mch.CL_Mch_No:arg)}");
    cmcCellObj copy;
    // The copy must own its font, texts, popup menu and binding, so changing the original
    // afterwards leaves the copy as it was.
    copy = original;
    original.font->face = "Changed";
    original.displayText = "Other";
    ASSERT_TRUE(copy.font.has_value());
    EXPECT_EQ(copy.font->face, "Face");
    EXPECT_EQ(copy.displayText, "Text");
    EXPECT_EQ(copy.argumentText, "arg");
    EXPECT_EQ(copy.PopupMenuName(), "GI_PMenu_Edit");
    EXPECT_EQ(copy.cell, CL_Mch_No);
    const cmcCellObj constructed(copy);
    EXPECT_EQ(*constructed.font, *copy.font);
    // Equal font values at different addresses show that the font was copied, not shared.
    EXPECT_NE(&*constructed.font, &*copy.font);
}

TEST_F(CellParse, FontAttributeFields)
{
    struct Case {
        const char* label;
        const char* row;
        const char* modelRow;
        cmcFont font;
    };
    // The font fields in order are charset, face, colour, height, size, styles and pitch. An empty
    // field keeps the model font's value.
    const char* italic10 = "{(Font=ANSI_CHARSET,Face One,clBlack,,10,fsItalic,fpVariable)}";
    cmcFont base;
    base.charset = 0;
    base.face = "Face One";
    base.color = RgbColor(0, 0, 0);
    base.SetSize(10);
    base.styles = cmcFont::Italic;
    base.pitch = cmcFont::Pitch::Variable;
    // Builds an expected font from base with one change, so each case states only what differs.
    auto with = [&](auto change) { cmcFont f = base; change(f); return f; };
    const cmcFont at16 = with([](cmcFont& f) { f.height = -16; });
    // The same as italic10 but with height -16 given directly; it is the model for the
    // height-percentage cases.
    const char* height16 = "{(Font=ANSI_CHARSET,Face One,clBlack,-16,,fsItalic,fpVariable)}";

    // Percentages scale the model value: 150 % of height -16 is -24, and 200 % of size 10 is 20.
    // Both 0 % and a plain 0 keep -16, and results beyond the 32-bit range saturate to its
    // maximum.
    const Case cases[] = {
        {"bold model over an italic 10-point base", "{($iChI)}", italic10,
         with([](cmcFont& f) { f.styles = cmcFont::Bold; f.color = RgbColor(255, 255, 255); })},
        {"height 150 %", "{(Font=,,,%150,,,)}", height16, with([](cmcFont& f) { f.height = -24; })},
        {"height 0 % changes nothing", "{(Font=,,,%0,,,)}", height16, at16},
        {"height 1 % gives 1", "{(Font=,,,%1,,,)}", height16, with([](cmcFont& f) { f.height = 1; })},
        {"height 0 changes nothing", "{(Font=,,,0,,,)}", height16, at16},
        {"size 200 %", "{(Font=,,,,%200,,)}", italic10, with([](cmcFont& f) { f.SetSize(20); })},
        {"size beyond the height range saturates", "{(Font=,,,,-1999999999,,)}", italic10,
         with([](cmcFont& f) { f.height = std::numeric_limits<std::int32_t>::max(); })},
        {"size -200 % of the lowest height saturates", "{(Font=,,,-2147483648,%-200,,)}", italic10,
         with([](cmcFont& f) { f.height = std::numeric_limits<std::int32_t>::max(); })},
        {"blanks around names, long face cut",
         "{(Font= SHIFTJIS_CHARSET ,  A Face Name Longer Than Thirty-One,,,,,  fpFixed )}", italic10,
         with([](cmcFont& f) {
             // SHIFTJIS_CHARSET is 128 among the Windows font charsets. The face keeps only its
             // first 31 characters.
             f.charset = 128;
             f.face = "A Face Name Longer Than Thirty-";
             f.pitch = cmcFont::Pitch::Fixed;
         })},
        {"unknown names change nothing", "{(Font=NO_CHARSET,,clNope,x,,fsNope,fpNope)}", italic10, base},
        {"styles joined, the first known name replaces", "{(Font=,,,,,fsNope+ fsBold +fsUnderline,)}", italic10,
         with([](cmcFont& f) { f.styles = cmcFont::Bold | cmcFont::Underline; })},
        {"no model font starts from the default", "{(Font=,,,,,fsBold,)}", nullptr,
         [] { cmcFont f; f.styles = cmcFont::Bold; return f; }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const cmcCellObj cell = Parse(c.row, c.modelRow);
        ASSERT_TRUE(cell.font.has_value());
        EXPECT_EQ(*cell.font, c.font);
        // Size() is compared as well, so the height that SetSize stored reads back as the expected
        // point size.
        EXPECT_EQ(cell.font->Size(), c.font.Size());
    }
    // The iChI model's font gives no size, so the size of 10 from the italic10 model carries
    // through.
    EXPECT_EQ(Parse("{($iChI)}", italic10).font->Size(), 10);
}

TEST_F(CellParse, ConfigurationErrorsAreFatal)
{
    struct Case {
        const char* label;
        const char* row;
        bool counters;
        const char* stop;
    };
    const Case cases[] = {
        {"two-digit counter", "{(@ch10++)}", true, "Ch No. Error"},
        {"two-digit counter in a display text", "\\(@ch12)", true, "Ch No. Error"},
        {"counter argument not a reference", "{(%CL_Null[@c1])}", true, "Ch No. Error"},
        {"counter without counters", "\\(@ch1)", false, "Ch No. Error"},
        {"unknown cell", "{(%CT_Mch.CL_Mch_Nope)}", true, "Cannot use the specified cell.\n'CL_Mch_Nope'"},
        {"unknown category", "{(%CT_Nope.CL_Null)}", true, "Cannot use the specified category.\n'CT_Nope'"},
        {"missing model", "{($Missing)}", true, "GTEX Error !\nThe index 'CellModel_Missing' was not found."},
        {"model that uses itself", "{($Loop)}", true, "Cannot use the specified cell model.\n'Loop'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        MessageCapture capture;
        cmcCellObj cell;
        // A null counters pointer makes any @ch reference fatal. @ch10, @ch12 and @c1 also give
        // the counter error, and MessageCapture must see exactly one fatal message per case.
        EXPECT_THROW(cell.ParseNext(c.row, c.counters ? &counters_ : nullptr, nullptr), FatalStopped);
        ASSERT_EQ(capture.fatals.size(), 1u);
        EXPECT_EQ(capture.fatals[0], c.stop);
    }
}
