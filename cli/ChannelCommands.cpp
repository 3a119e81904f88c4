#include "cli/ChannelCommands.h"

#include <cstdio>

#include "cli/ExitCodes.h"
#include "core/ChannelTable.h"
#include "core/ComparedFile.h"
#include "core/CsvText.h"
#include "platform/AtomicFile.h"

namespace {

// The model type whose defaults a file starts from; a file of another type switches to its own.
constexpr int StartModelType = 0;

char Delimiter(const CliOptions& options)
{
    return options.delimiter.empty() ? CsvComma : *DelimiterOf(options.delimiter);
}

} // namespace

int RunExport(const CliOptions& options, const std::string& programDir)
{
    DocumentImages document;
    if (const FlowResult opened = OpenComparedFile(document, options.file, programDir, StartModelType); !opened.Ok())
        return ExitStatus(opened);
    const std::string table = ChannelCsv(document.current, document.modelType, Delimiter(options));
    if (ReplaceFile(options.output, table) != FileReplace::Ok) {
        std::fprintf(stderr, "rt5064n-clone: %s could not be written\n", options.output.c_str());
        return exitcode::TableUnwritten;
    }
    return exitcode::Ok;
}
