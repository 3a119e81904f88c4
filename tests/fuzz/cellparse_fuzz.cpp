// Feeds arbitrary row texts to the cell text parser with counters and a model present. Every
// cell taken off a row must leave a shorter rest inside the row and hold identifiers within
// their ranges. The specified configuration stops (bad counter reference, unknown category,
// cell or model name) are allowed to end a row; any other stop or a crash is a finding.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/MessageBox.h"
#include "cells/cmcCellObj.h"
#include "support/TestOverlay.h"

namespace {

const char* const Models[] = {
    "#CellModel_Basic",
    "<-(Color=clWindow)(Font=DEFAULT_CHARSET,,clWindowText,-17,,,)(PopupMenu=GI_PMenu_Edit)",
    "#CellModel_iChI",
    "^-WH(Color=clGray)(Font=,,clWhite,,,fsBold,)",
    "#CellModel_eWh",
    "S<_WHB(@ch0++)",
    "#CellModel_iQp",
    "(%CT_Null.CL_Misc_QuarterPillar)",
    "#CellModel_Self",
    "($Self)",
    "#End_Of_Ovl",
    nullptr,
};

struct Stopped {
    std::string text;
};

class ThrowingSink final : public MessageSink {
public:
    int Show(const std::string&, const std::string&, unsigned) override { return mb::IdOk; }
    void Fatal(const std::string& text, const std::string&) override { throw Stopped{text}; }
};

bool IsSpecifiedStop(const std::string& text)
{
    const std::string_view allowed[] = {
        "Ch No. Error",
        "Cannot use the specified category.\n",
        "Cannot use the specified cell.\n",
        "Cannot use the specified cell model.\n",
        "GTEX Error !\nThe index 'CellModel_",
    };
    for (std::string_view prefix : allowed)
        if (text.compare(0, prefix.size(), prefix) == 0 && (prefix != "Ch No. Error" || text == prefix))
            return true;
    return false;
}

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckCell(const cmcCellObj& cell)
{
    Require(cell.category <= CategoryNone);
    Require(cell.cell <= CellNone);
    Require(!cell.font || cell.font->face.size() <= cmcFont::MaxFace);
    Require(cell.PopupMenuName().size() < 1u << 20);
    cmcCellObj copy;
    copy = cell;
    Require(copy.displayText == cell.displayText && copy.argumentText == cell.argumentText);
}

// Takes every cell off the row, counting only or parsing.
void ParseRow(std::string_view row, const cmcCellObj& model, bool countOnly)
{
    CellCounters counters{};
    cmcCellObj cell;
    while (!row.empty()) {
        const std::string_view rest = cell.ParseNext(row, &counters, &model, countOnly);
        Require(rest.size() < row.size());
        Require(rest.empty() || (rest.data() >= row.data() && rest.data() + rest.size() == row.data() + row.size()));
        CheckCell(cell);
        row = rest;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static ScopedLanguage language(Models);
    static ThrowingSink sink;
    static MessageSink* previous = SetMessageSink(&sink);
    (void)previous;

    const std::string row(reinterpret_cast<const char*>(data), size);
    cmcCellObj model;
    model.ParseNext("{($Basic)(%CT_Mch.CL_Mch_No[2]:arg)(ImageIndex=4)}Model", nullptr, nullptr);
    ParseRow(row, model, true);
    try {
        ParseRow(row, model, false);
    } catch (const Stopped& stop) {
        Require(IsSpecifiedStop(stop.text));
    }
    return 0;
}
