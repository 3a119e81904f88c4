#include "core/StepNames.h"

#include <algorithm>
#include <iterator>

#include "base/Globals.h"
#include "core/DifferenceText.h"
#include "core/ImageComparison.h"
#include "core/TreeRules.h"
#include "overlay/cmcGTex.h"

namespace {

// Lines of UndoWords.
constexpr int UndoLine = 0;       // "&Undo: %s"
constexpr int RedoLine = 1;       // "&Redo: %s"
constexpr int InsertedLine = 2;   // "%d entries inserted"
constexpr int DeletedLine = 3;    // "%d entries deleted"
constexpr int MoreLine = 4;       // "%s and %d more"
constexpr int NoUndoLine = 5;     // "&Undo"
constexpr int NoRedoLine = 6;     // "&Redo"
constexpr int ImportedLine = 7;   // "%d channels imported"
// Line of ComparisonWords naming bytes no page shows.
constexpr int BytesWord = 0;

std::string Word(const char* entry, int line, const std::string& text, int number)
{
    return FormatTextAndNumber(Globals::Lang().Line(entry, line), text, number);
}

int CountOf(const std::vector<DifferenceRow>& rows, DifferenceRow::Kind kind)
{
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [kind](const auto& row) { return row.kind == kind; }));
}

bool IsActedCell(const DifferenceRow& row, const ActedCell& acted)
{
    return row.kind == DifferenceRow::Kind::Changed && row.category == acted.category && row.cell == acted.cell &&
           row.argument == acted.argument;
}

// Entries inserted or deleted name the step by their count; otherwise the first setting does.
std::string StepName(const std::vector<DifferenceRow>& rows)
{
    const int inserted = CountOf(rows, DifferenceRow::Kind::Inserted);
    const int deleted = CountOf(rows, DifferenceRow::Kind::Deleted);
    std::string name;
    int named = 1;
    if (inserted > 0) {
        name = Word(UndoWords, InsertedLine, {}, inserted);
        named = inserted;
    } else if (deleted > 0) {
        name = Word(UndoWords, DeletedLine, {}, deleted);
        named = deleted;
    } else {
        name = DifferenceSetting(rows.front());
    }
    const int more = static_cast<int>(rows.size()) - named;
    return more > 0 ? Word(UndoWords, MoreLine, name, more) : name;
}

} // namespace

StepPlace NameStep(const cmcEeprom& before, const cmcEeprom& after, int modelType, const ActedCell& acted)
{
    std::vector<DifferenceRow> rows = CompareImages(before, after, modelType);
    if (rows.empty())
        return {Globals::Lang().Line(ComparisonWords, BytesWord), {}};
    // The row of the cell acted on goes first: it names the step, and its page is the one an
    // undo shows (typing a new channel's frequency also changes its bank's counts, whose page
    // comes first in tree order).
    if (const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return IsActedCell(r, acted); });
        row != rows.end())
        std::rotate(rows.begin(), row, std::next(row));
    StepPlace place{StepName(rows), {}};
    for (const DifferenceRow& row : rows)
        if (std::none_of(place.targets.begin(), place.targets.end(),
                         [&row](const CellTarget& target) { return target.descriptor == row.descriptor; }))
            place.targets.push_back({row.descriptor, row.category, row.cell, row.argument});
    return place;
}

std::string UndoCaption(const std::optional<StepPlace>& place)
{
    return place ? Word(UndoWords, UndoLine, place->name, 0) : Globals::Lang().Line(UndoWords, NoUndoLine);
}

std::string RedoCaption(const std::optional<StepPlace>& place)
{
    return place ? Word(UndoWords, RedoLine, place->name, 0) : Globals::Lang().Line(UndoWords, NoRedoLine);
}

std::string ImportStepName(int channels) { return Word(UndoWords, ImportedLine, {}, channels); }
