/*
 * Turns a worked-out channel import into the text tables of its preview: the rows it places and
 * its problems, with headings read from the overlay in use.
 */
#include "core/ImportPreview.h"

#include "base/Globals.h"
#include "model/BankQueries.h"
#include "model/ChannelNumberText.h"
#include "overlay/cmcGTex.h"
#include "platform/Cp1252Codes.h"

// The enum's value is the line number within ImportPreviewWords, so the enum must follow the order
// of the overlay's lines.
std::string PreviewText(PreviewWord word) { return Globals::Lang().Line(ImportPreviewWords, static_cast<int>(word)); }

std::vector<std::vector<std::string>> PreviewRows(const ChannelImport& import, const CsvTable& table)
{
    std::vector<std::string> header{PreviewText(PreviewWord::RowHead), PreviewText(PreviewWord::ChannelHead)};
    // The column keys come from the table's first record; an empty table gets only the row and
    // channel headings.
    if (!table.records.empty())
        for (const std::string& key : table.records.front())
            header.push_back(Utf8ToCp1252(key));
    std::vector<std::vector<std::string>> rows{header};
    const std::uint8_t* image = import.image->Data();
    const bool banks = BankOperationEnabled();
    for (const ImportedRow& placed : import.rows) {
        std::vector<std::string> row{std::to_string(placed.row),
                                     ChannelNumberText(image, BankFirst(image, placed.bank) + placed.slot, banks)};
        // The row number counts from 1, so row 1 reads records[0].
        for (const std::string& field : table.records[static_cast<std::size_t>(placed.row - 1)])
            row.push_back(Utf8ToCp1252(field));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::vector<std::string>> PreviewProblems(const ChannelImport& import)
{
    std::vector<std::vector<std::string>> rows{{PreviewText(PreviewWord::RowHead), PreviewText(PreviewWord::ColumnHead),
                                                PreviewText(PreviewWord::ValueHead), PreviewText(PreviewWord::ReasonHead),
                                                std::string()}};
    for (const ImportProblem& problem : import.problems)
        rows.push_back({problem.row > 0 ? std::to_string(problem.row) : std::string(), problem.column, problem.value,
                        problem.reason, PreviewText(problem.error ? PreviewWord::Error : PreviewWord::Warning)});
    return rows;
}
