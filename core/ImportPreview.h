#pragma once
// The rows an import's preview lists, built from the worked-out import: what each table row
// fills, and every problem by row, column, value and reason. Texts in Windows-1252.
#include <string>
#include <vector>

#include "core/ChannelImport.h"

// The overlay entry of the preview's words.
inline constexpr char ImportPreviewWords[] = "GI_ChannelImport_Dialog";

// Lines of ImportPreviewWords.
enum class PreviewWord {
    Title = 0,
    RowsHeading,
    ProblemsHeading,
    ReplaceAll,
    AddToBanks,
    Apply,
    Cancel,
    RowHead,
    ChannelHead,
    ColumnHead,
    ValueHead,
    ReasonHead,
    Error,
    Warning,
};

std::string PreviewText(PreviewWord word);

// Header (row, channel, then the table's own column keys) and one row per channel the import
// places: the table's record number, the channel as the bank page numbers it, the fields.
std::vector<std::vector<std::string>> PreviewRows(const ChannelImport& import, const CsvTable& table);

// Header (row, column, value, reason, kind) and one row per problem; a problem of the whole
// table has no row number.
std::vector<std::vector<std::string>> PreviewProblems(const ChannelImport& import);
