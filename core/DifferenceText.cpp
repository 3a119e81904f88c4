/*
 * Turns comparison rows into text. The place is the non-empty parts of page, section, row and
 * column, joined by the path separator. The change is the before and after texts joined by an
 * arrow, or the inserted or deleted phrase from the language store. Texts are Windows-1252 until
 * the last step, where they become UTF-8, because the arrow has no Windows-1252 byte.
 */
#include "core/DifferenceText.h"

#include <initializer_list>

#include "base/Globals.h"
#include "core/TreePages.h"
#include "core/TreeRules.h"
#include "overlay/cmcGTex.h"
#include "platform/Cp1252Codes.h"

namespace {

// Lines of ComparisonWords.
constexpr int InsertedWord = 1;  // "inserted: %s"
constexpr int DeletedWord = 2;   // "deleted: %s"
constexpr int VariantsWord = 3;  // the note on two model variants
constexpr int OnlyFirstWord = 4; // "only in the first file: %s"
constexpr int OnlySecondWord = 5;
constexpr char Arrow[] = " \u2192 ";
constexpr char PlaceEnd[] = ": ";

// Formats the comparison line with `text`; the number argument is 0 for every word here.
std::string Word(int line, const std::string& text = {})
{
    return FormatTextAndNumber(Globals::Lang().Line(ComparisonWords, line), text, 0);
}

std::string Joined(std::initializer_list<const std::string*> parts)
{
    std::string joined;
    for (const std::string* part : parts)
        if (!part->empty())
            joined += (joined.empty() ? "" : PathSeparator) + *part;
    return joined;
}

} // namespace

std::string DifferencePlace(const DifferenceRow& row)
{
    return Joined({&row.page, &row.section, &row.row, &row.column});
}

std::string DifferenceSetting(const DifferenceRow& row)
{
    return Joined({&row.section, &row.row, &row.column});
}

std::string DifferenceBefore(const DifferenceRow& row)
{
    if (row.kind == DifferenceRow::Kind::Inserted)
        return {};
    // The phrase is formatted first and converted afterwards, since both it and the row text are
    // treated as Windows-1252.
    return Cp1252ToUtf8(row.kind == DifferenceRow::Kind::Deleted ? Word(DeletedWord, row.before) : row.before);
}

std::string DifferenceAfter(const DifferenceRow& row)
{
    if (row.kind == DifferenceRow::Kind::Deleted)
        return {};
    return Cp1252ToUtf8(row.kind == DifferenceRow::Kind::Inserted ? Word(InsertedWord, row.after) : row.after);
}

std::string DifferenceChange(const DifferenceRow& row)
{
    if (row.kind == DifferenceRow::Kind::Inserted)
        return DifferenceAfter(row);
    if (row.kind == DifferenceRow::Kind::Deleted)
        return DifferenceBefore(row);
    // Only a changed entry shows both sides: before 60 s and after 90 s give "60 s → 90 s".
    return DifferenceBefore(row) + Arrow + DifferenceAfter(row);
}

std::string DifferenceLine(const DifferenceRow& row)
{
    // DifferencePlace stays Windows-1252 for its other callers, so it is converted only here.
    return Cp1252ToUtf8(DifferencePlace(row)) + PlaceEnd + DifferenceChange(row);
}

std::string SharedPagesNote(const ImageComparison& comparison)
{
    // Images of one model share every page, so there is nothing to note.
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
