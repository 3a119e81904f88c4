/*
 * Runs the diff command. Both clone files are opened into documents of their own. Their current
 * images are compared along with their model types. The differences go to standard output as lines
 * or as a JSON array, and the shared-pages note goes to standard error.
 */
#include "cli/DiffCommand.h"

#include <cstdio>

#include "cli/ExitCodes.h"
#include "cli/JsonText.h"
#include "core/ComparedFile.h"
#include "core/DifferenceText.h"
#include "platform/Cp1252Codes.h"

namespace {

// The model type whose defaults a file starts from; a file of another type switches to its own.
constexpr int StartModelType = 0;

// Any kind not named here, the ordinary change included, is reported as "changed".
const char* KindName(DifferenceRow::Kind kind)
{
    switch (kind) {
    case DifferenceRow::Kind::Inserted:
        return "inserted";
    case DifferenceRow::Kind::Deleted:
        return "deleted";
    case DifferenceRow::Kind::Bytes:
        return "bytes";
    default:
        return "changed";
    }
}

std::string JsonObject(const DifferenceRow& row)
{
    const auto field = [](const char* name, const std::string& text) {
        // The row texts are CP-1252; they are turned into UTF-8 before JSON quoting.
        return std::string("\"") + name + "\": " + JsonString(Cp1252ToUtf8(text));
    };
    return "  {" + field("page", row.page) + ", " + field("section", row.section) + ", " + field("row", row.row) +
           ", " + field("column", row.column) + ", " + field("before", row.before) + ", " +
           field("after", row.after) + ", \"kind\": \"" + KindName(row.kind) + "\"}";
}

} // namespace

std::string DifferencesJson(const std::vector<DifferenceRow>& rows)
{
    std::string json = "[";
    // The first object follows "[" on a new line and later ones are preceded by ",\n", so no
    // trailing comma appears.
    for (std::size_t n = 0; n < rows.size(); ++n)
        json += (n ? ",\n" : "\n") + JsonObject(rows[n]);
    // No rows gives "[]\n"; two rows give "[\n  {…},\n  {…}\n]\n".
    return json + (rows.empty() ? "]\n" : "\n]\n");
}

int RunDiff(const CliOptions& options, const std::string& programDir)
{
    DocumentImages first;
    DocumentImages second;
    // The first file is opened before the second, and the loop returns at the first failure, so
    // the second file is not opened when the first fails.
    for (const auto& [file, path] : {std::pair{&first, &options.file}, std::pair{&second, &options.secondFile}})
        if (const FlowResult opened = OpenComparedFile(*file, *path, programDir, StartModelType); !opened.Ok())
            return ExitStatus(opened);
    const ImageComparison comparison =
        CompareImages({first.current, first.modelType}, {second.current, second.modelType});
    std::fputs(SharedPagesNote(comparison).c_str(), stderr);
    if (options.json) {
        std::fputs(DifferencesJson(comparison.rows).c_str(), stdout);
    } else {
        for (const DifferenceRow& row : comparison.rows)
            std::printf("%s\n", DifferenceLine(row).c_str());
    }
    // Differing rows or differing model types both give Differ; only no rows with the same model
    // gives Ok.
    return comparison.rows.empty() && comparison.sameModel ? exitcode::Ok : exitcode::Differ;
}
