#include "core/DifferenceText.h"

#include "base/Globals.h"
#include "core/TreePages.h"
#include "core/TreeRules.h"
#include "overlay/cmcGTex.h"
#include "platform/Cp1252Codes.h"

namespace {

// Lines of "GI_Compare_Words"; line 0 names the bytes outside the pages.
constexpr char WordsKey[] = "GI_Compare_Words";
constexpr int InsertedWord = 1;  // "inserted: %s"
constexpr int DeletedWord = 2;   // "deleted: %s"
constexpr int VariantsWord = 3;  // the note on two model variants
constexpr int OnlyFirstWord = 4; // "only in the first file: %s"
constexpr int OnlySecondWord = 5;
constexpr char Arrow[] = " \u2192 ";
constexpr char PlaceEnd[] = ": ";

std::string Word(int line, const std::string& text = {})
{
    return FormatTextAndNumber(Globals::Lang().Line(WordsKey, line), text, 0);
}

} // namespace

std::string DifferencePlace(const DifferenceRow& row)
{
    std::string place;
    for (const std::string* part : {&row.page, &row.section, &row.row, &row.column})
        if (!part->empty())
            place += (place.empty() ? "" : PathSeparator) + *part;
    return place;
}

std::string DifferenceChange(const DifferenceRow& row)
{
    switch (row.kind) {
    case DifferenceRow::Kind::Inserted:
        return Cp1252ToUtf8(Word(InsertedWord, row.after));
    case DifferenceRow::Kind::Deleted:
        return Cp1252ToUtf8(Word(DeletedWord, row.before));
    default:
        return Cp1252ToUtf8(row.before) + Arrow + Cp1252ToUtf8(row.after);
    }
}

std::string DifferenceLine(const DifferenceRow& row)
{
    return Cp1252ToUtf8(DifferencePlace(row)) + PlaceEnd + DifferenceChange(row);
}

std::string SharedPagesNote(const ImageComparison& comparison)
{
    if (comparison.sameModel)
        return {};
    std::string note = Cp1252ToUtf8(Word(VariantsWord)) + '\n';
    for (const std::string& page : comparison.onlyFirst)
        note += Cp1252ToUtf8(Word(OnlyFirstWord, page)) + '\n';
    for (const std::string& page : comparison.onlySecond)
        note += Cp1252ToUtf8(Word(OnlySecondWord, page)) + '\n';
    return note;
}

std::string DifferenceLines(const ImageComparison& comparison)
{
    std::string lines = SharedPagesNote(comparison);
    for (const DifferenceRow& row : comparison.rows)
        lines += DifferenceLine(row) + '\n';
    return lines;
}
