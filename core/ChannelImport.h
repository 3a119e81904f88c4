#pragma once
// A channel table read back into a document: every value typed into its channel's cell as the
// in-place editor would hand it over, the channels placed by bank and slot. The import is worked
// out on a copy of the document first; every problem is named by row, column, value and reason,
// and the copy becomes the document only when no row has an error.
#include <memory>
#include <string>
#include <vector>

#include "core/CsvText.h"
#include "core/DocumentImages.h"

// The overlay entries of the import's reasons and of its other words.
inline constexpr char ChannelImportReasons[] = "GI_ChannelTable_Reasons";
inline constexpr char ChannelImportWords[] = "GI_ChannelTable_Words";

enum class ImportPlacement {
    ReplaceAll,  // every channel of every bank replaced: slots as the table gives them
    AddToBanks,  // the rows after the last channel in use of their bank, in the order of their slots
    AtSlot,      // the rows one after another from a given slot of a given bank, the bank and slot columns ignored
};

struct ImportTarget {
    ImportPlacement placement = ImportPlacement::ReplaceAll;
    int bank = 0;   // AtSlot: the bank (0 ... 7)
    int slot = 0;   // AtSlot: the first slot (from 0)
};

struct ImportProblem {
    int row = 0;          // the table's record from 1, the header being 1; 0 for the whole table
    std::string column;   // the column key, or empty
    std::string value;    // Windows-1252
    std::string reason;   // Windows-1252, a line of ChannelImportReasons
    bool error = true;    // false: told, but the import may go on (an unknown column)

    bool operator==(const ImportProblem&) const = default;
};

// A row of the table as the import places it.
struct ImportedRow {
    int row = 0;   // the table's record from 1, the header being 1
    int bank = 0;  // 0 ... 7
    int slot = 0;  // from 0

    bool operator==(const ImportedRow&) const = default;
};

struct ChannelImport {
    std::unique_ptr<cmcEeprom> image = std::make_unique<cmcEeprom>();  // the current image as the import leaves it
    int channels = 0;                   // rows placed
    std::vector<ImportedRow> rows;      // the rows placed, in the order they were typed
    std::vector<ImportProblem> problems;

    bool HasErrors() const;
};

// Works the import of `table` (UTF-8 texts, header first) out on a copy of the document's
// current image. Reads the pages from Globals::Lang().
ChannelImport PlanChannelImport(const DocumentImages& document, const CsvTable& table, ImportTarget target);

// Whether the import puts a row where a channel in use is now.
bool OverwritesChannels(const cmcEeprom& current, const ChannelImport& import);

// The worked-out import becomes the document's current image, unless it has errors; whether it
// did. The one step that changes the document.
bool ApplyChannelImport(DocumentImages& document, const ChannelImport& import);

// A problem as one line of ChannelImportWords: 'row 4, rx_freq: "900.0": ...', or without the
// column for the whole row or table. Windows-1252.
std::string ProblemLine(const ImportProblem& problem);
// "n channels to apply." or, with errors, that nothing was applied.
std::string ImportSummary(const ChannelImport& import);
