/*
 * Builds the lines of a bank sheet overlay as strings and keeps an array of C string pointers into
 * them, the form Lines hands out.
 */
#include "support/ui/BankSheetSample.h"

namespace {

const char* const HeadingLook = "{^-BXWH(Color=clGray)(Font=,,clWhite,,,fsBold,)}";

std::string Heading(int col)
{
    const char* const named[] = {"No.", "Rx Freq", "Tx Freq"};
    // Columns past the three named ones get a generated heading; column 7 gives "Opt 7".
    return std::string(HeadingLook) + (col < 3 ? named[col] : "Opt " + std::to_string(col));
}

std::string ChannelCell(int col)
{
    if (col == 0)
        return "{^-BXH(Color=clBtnFace)(%CT_Mch.CL_Mch_No[@ch0])}";
    // Columns 1 and 2 show the frequency cell and every later column the attribute cell, each
    // indexed by counter 0.
    const char* const cell = col <= 2 ? "CL_Mch_FreqR" : "CL_Mch_Atr";
    return std::string("{S>BX(%CT_Mch.") + cell + "[@ch0])}";
}

std::string Row(std::string (*cell)(int))
{
    std::string row;
    for (int col = 0; col < BankSheetCols; ++col)
        row += (col ? "|" : "") + cell(col);
    return row;
}

} // namespace

BankSheetOverlay::BankSheetOverlay()
{
    lines_ = {"#GI_CellWidthRegList", "#GI_Tree_Branch_Mch_BankOperation", "Rename",
              "#GI_AppInd_MchSheet_Printer_SmarTrunk", "[trunk]", "#GI_AppInd_Sheet_Title_LeftCH", "channels left",
              "#GI_Sheet_Bank_Style", "(TitleString=Bank)(FixedCols=1)(FixedRows=1)(MultiSelect=Line)(ColSizing)",
              "#GI_Sheet_Bank_BasicCell", "{<-BX(Color=clWindow)(Font=DEFAULT_CHARSET,,clWindowText,-13,,,)}",
              "#GI_Sheet_Bank_Cells", Row(&Heading)};
    for (int n = 1; n <= 10; ++n)
        lines_.push_back("{-BXH}Note " + std::to_string(n));
    lines_.insert(lines_.end(), {":(LoopFrom)", Row(&ChannelCell), ":(LoopTo)", "#End_Of_Ovl"});
    // The pointers are taken only after lines_ is complete, because growing the vector can move
    // the strings and leave earlier pointers dangling.
    for (const std::string& line : lines_)
        pointers_.push_back(line.c_str());
}
