/*
 * Turns a cell or a sheet into a help topic and finds that topic's page in the help overlay. For a
 * programmable key cell, the table below gives the memory address of the key's function code. That
 * code, read from the current image, picks the item text from a key-function list that depends on
 * the model variant, and the text is the topic name. Any other cell's topic is its cell name.
 * PageOf then scans the topic's entry line by line for that name.
 */
#include "help/HelpTopics.h"

#include <cstdint>
#include <iterator>

#include "cells/CellIds.h"
#include "cells/cmcCellObj.h"
#include "cells/CellNames.h"
#include "cells/cmcFCache.h"
#include "model/MemoryMap.h"
#include "model/cmcEeprom.h"
#include "overlay/cmcGTex.h"

namespace {

constexpr char PageExtension[] = ".htm";
// The item cell whose texts name the key functions in every key list that KeyList returns.
constexpr std::uint32_t KeyLabelCell = Flex0; // the item cell of the key-function lists
constexpr int LmrModel = 0;
constexpr int RIva446Model = 3;
constexpr std::int32_t DtmfEmergencyCode = 6;
constexpr std::int32_t DtmfIdCode = 7;

// Pairs a key cell of the display with the image address that holds the function code it carries.
struct KeyCell {
    std::uint32_t cell;
    int address; // the key's function code
};

// Conventional and shifted functions of the same key sit at the same offset from two bases, so a
// key and its shifted twin differ only in the base.
constexpr int Conv = MemMap::KeyAssignments;
constexpr int Shift = MemMap::ShiftedKeyFunctions;

// Position 8 is the option key, 14 and 15 the upper and lower side keys.
const KeyCell KeyCells[] = {
    {CL_KDisp_Key_Conv_LeftUp, Conv + 0},     {CL_KDisp_Key_Shift_LeftUp, Shift + 0},
    {CL_KDisp_Key_Conv_LeftDn, Conv + 1},     {CL_KDisp_Key_Shift_LeftDn, Shift + 1},
    {CL_KDisp_Key_Conv_P0, Conv + 2},         {CL_KDisp_Key_Shift_P0, Shift + 2},
    {CL_KDisp_Key_Conv_P1, Conv + 3},         {CL_KDisp_Key_Shift_P1, Shift + 3},
    {CL_KDisp_Key_Conv_P2, Conv + 4},         {CL_KDisp_Key_Shift_P2, Shift + 4},
    {CL_KDisp_Key_Conv_P3, Conv + 5},         {CL_KDisp_Key_Shift_P3, Shift + 5},
    {CL_KDisp_Key_Conv_RightUp, Conv + 6},    {CL_KDisp_Key_Shift_RightUp, Shift + 6},
    {CL_KDisp_Key_Conv_RightDn, Conv + 7},    {CL_KDisp_Key_Shift_RightDn, Shift + 7},
    {CL_KDisp_Key_Conv_Opf1, Conv + 8},       {CL_KDisp_Key_Shift_Opf1, Shift + 8},
    {CL_KDisp_Key_Conv_Upper, Conv + 14},     {CL_KDisp_Key_Shift_Upper, Shift + 14},
    {CL_KDisp_Key_Conv_Lower, Conv + 15},     {CL_KDisp_Key_Shift_Lower, Shift + 15},
    {CL_KDisp_Key_Pmr446_RightUp, Conv + 6},  {CL_KDisp_Key_Pmr446_Upper, Conv + 14},
    {CL_KDisp_Key_Pmr446_Lower, Conv + 15},   {CL_KDisp_Key_Pmr446_Opf1, Conv + 8},
};

// Linear search of KeyCells; null for any cell that is not a programmable key, which sends the
// cell to the cell-name entry.
const KeyCell* FindKeyCell(std::uint32_t cell)
{
    for (const KeyCell& key : KeyCells)
        if (key.cell == cell)
            return &key;
    return nullptr;
}

// Relies on the four PMR446 key ids lying between RightUp and Opf1; any id in that range counts as
// one.
bool IsPmr446Key(std::uint32_t cell)
{
    return cell >= CL_KDisp_Key_Pmr446_RightUp && cell <= CL_KDisp_Key_Pmr446_Opf1;
}

// The list that names the functions: the page of the four PMR446 keys shows the display list.
const char* KeyList(std::uint32_t cell, int model)
{
    // The PMR446 key check comes before the model checks, so these four keys use the display list
    // whatever the model variant is.
    if (IsPmr446Key(cell))
        return "GI_Sheet_Sel_Keys_Conv_Pmr_Disp_Ext_Emer";
    if (model == RIva446Model)
        return "GI_Sheet_Sel_Keys_Conv_RIva446Ana";
    if (model == LmrModel)
        return "GI_Sheet_Sel_Keys_Conv_Lmr_Ext_Emer";
    return "GI_Sheet_Sel_Keys_Conv_Pmr_Ext_Emer";
}

// The DTMF code cell of the Lmr stands for the emergency and ID codes at arguments 6 and 7.
std::string CellName(const cmcCellObj& cell, int model)
{
    // Only the Lmr model with arguments 6 and 7 gets its own names; other arguments and models
    // fall through to the plain cell name.
    if (model == LmrModel && cell.cell == CL_Dtmf_Code) {
        if (cell.argument == DtmfEmergencyCode)
            return "CL_Dtmf_CodeEmer";
        if (cell.argument == DtmfIdCode)
            return "CL_Dtmf_CodeID";
    }
    return NameOfCell(cell.cell);
}

// The extension is appended only when ".htm" appears nowhere in the page, so a page such as
// "a.htm#b" is left alone.
std::string WithExtension(std::string page)
{
    if (page.find(PageExtension) == std::string::npos)
        page += PageExtension;
    return page;
}

} // namespace

namespace HelpTopics {

Topic TopicOfSheet(const std::string& sheetName)
{
    return {SheetNameEntry, sheetName};
}

Topic TopicOfCell(const cmcCellObj& cell, int model, const cmcEeprom& image, cmcFCache& texts)
{
    // The byte at the key's address is the function code, used as the item index into the key
    // list; the PMR446 keys read the conventional addresses.
    if (const KeyCell* key = FindKeyCell(cell.cell))
        return {KeyNameEntry, texts.ItemText(KeyList(cell.cell, model), KeyLabelCell, image.GetByte(key->address))};
    return {CellNameEntry, CellName(cell, model)};
}

std::string PageOf(cmcHelpGTex& topics, const Topic& topic)
{
    // No end bound: the scan stops only at a match or at the entry's first line that begins with
    // '#'.
    for (int n = 0;; ++n) {
        const std::string line = topics.Line(topic.entry, n);
        if (line.starts_with('#'))
            return {};
        const std::size_t tab = line.find('\t');
        // The whole text before the first tab must equal the topic name; a line without a tab is
        // skipped.
        if (tab == std::string::npos || line.compare(0, tab, topic.name) != 0)
            continue;
        const std::size_t end = line.find('\t', tab + 1);
        // "CL_X\tp#a\tnote" gives "p#a.htm#a"? No: it gives "p#a" plus ".htm" only if absent. With
        // "CL_X\tpage\tnote" the tab is at 4 and the second at 9, giving "page.htm"; with no
        // second tab the rest of the line is taken.
        return WithExtension(line.substr(tab + 1, end == std::string::npos ? end : end - tab - 1));
    }
}

} // namespace HelpTopics
