/*
 * Runs the channel table commands without a radio. Each opens the clone file named first, starting
 * from the StartModelType defaults, and stops with that open's exit status if it fails. Export
 * writes the current image's channels with the chosen delimiter. Import reads the table and plans
 * the import. It prints each problem and a summary, applies the plan and saves the result to the
 * -o file.
 */
#include "cli/ChannelCommands.h"

#include <cstdio>

#include "cli/ExitCodes.h"
#include "core/ChannelFiles.h"
#include "core/ChannelImport.h"
#include "core/ComparedFile.h"
#include "core/CsvText.h"
#include "core/FileCommands.h"
#include "platform/Cp1252Codes.h"
#include "platform/WholeFile.h"

namespace {

// The model type whose defaults a file starts from; a file of another type switches to its own.
constexpr int StartModelType = 0;

char Delimiter(const CliOptions& options)
{
    // An empty option means comma; otherwise the name is dereferenced unchecked, relying on
    // ParseOptions having rejected any name DelimiterOf does not know.
    return options.delimiter.empty() ? CsvComma : *DelimiterOf(options.delimiter);
}

} // namespace

int RunExport(const CliOptions& options, const std::string& programDir)
{
    DocumentImages document;
    if (const FlowResult opened = OpenComparedFile(document, options.file, programDir, StartModelType); !opened.Ok())
        return ExitStatus(opened);
    // Uses the document's model type after opening, which may differ from StartModelType when the
    // file is of another type.
    if (!WriteChannelFile(document.current, document.modelType, Delimiter(options), options.output)) {
        std::fprintf(stderr, "rt5064n-clone: %s could not be written\n", options.output.c_str());
        return exitcode::TableUnwritten;
    }
    return exitcode::Ok;
}

int RunImport(const CliOptions& options, const std::string& programDir)
{
    DocumentImages document;
    if (const FlowResult opened = OpenComparedFile(document, options.file, programDir, StartModelType); !opened.Ok())
        return ExitStatus(opened);
    // The table is read as raw bytes; a missing or unreadable file ends the command before
    // anything is planned.
    const std::optional<std::string> text = ReadFileBytes(options.secondFile);
    if (!text) {
        std::fprintf(stderr, "rt5064n-clone: %s could not be read\n", options.secondFile.c_str());
        return exitcode::TableUnreadable;
    }
    // With no --delimiter, ReadCsv is called without one and chooses for itself; a named delimiter
    // is forced.
    const CsvTable table = options.delimiter.empty() ? ReadCsv(*text) : ReadCsv(*text, Delimiter(options));
    // --add puts the rows into the banks; without it the table replaces every channel.
    const ImportPlacement placement = options.add ? ImportPlacement::AddToBanks : ImportPlacement::ReplaceAll;
    const ChannelImport import = PlanChannelImport(document, table, {placement});
    for (const ImportProblem& problem : import.problems)
        std::fprintf(stderr, "%s\n", Cp1252ToUtf8(ProblemLine(problem)).c_str());
    std::fprintf(stderr, "%s\n", Cp1252ToUtf8(ImportSummary(import)).c_str());
    // A refused plan ends the command before saving, so the output file is left unwritten.
    if (!ApplyChannelImport(document, import))
        return exitcode::ImportRefused;
    if (const FlowResult saved = SaveCloneFile(document, options.output); !saved.Ok())
        return ExitStatus(saved);
    return exitcode::Ok;
}
