/*
 * Turns the rows of a fleet run into report text and a one-line summary. CSV and JSON are built
 * from the same field order, with the Columns table giving both the CSV header and the JSON keys.
 * A field added to CsvFields or JsonValues must therefore go into Columns at the same place.
 * FleetReportText picks the format from the file name, and FleetSummary counts outcomes for the
 * console.
 */
#include "cli/FleetReport.h"

#include <algorithm>
#include <cstdio>

#include "cli/JsonText.h"

namespace {

// The order matches CsvFields and JsonValues, and FleetJson pairs each key with its value by
// index.
const char* const Columns[] = {"port", "device", "model", "serial", "result", "verified", "backup", "seconds", "message"};

std::string Seconds(double seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", seconds);
    return text;
}

// A field quoted when it holds a separator, a quote or a line break; quotes doubled inside.
std::string CsvField(const std::string& text)
{
    // For example, a,b becomes "a,b" and say "hi" becomes "say ""hi"""; text with none of these
    // characters is returned as it is.
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::vector<std::string> CsvFields(const FleetRow& row)
{
    return {row.port, row.device, row.model, row.serial, OutcomeWord(row.outcome), row.verified ? "yes" : "no",
            row.backup, Seconds(row.seconds), row.message};
}

std::string CsvLine(const std::vector<std::string>& fields)
{
    std::string line;
    for (const std::string& field : fields)
        line += (line.empty() ? "" : ",") + CsvField(field);
    // Each line ends with CR LF.
    return line + "\r\n";
}

std::vector<std::string> JsonValues(const FleetRow& row)
{
    // An empty backup becomes JSON null, while CSV writes it as an empty field; the other texts
    // are quoted by JsonString, and seconds is a bare number.
    return {JsonString(row.port),
            JsonString(row.device),
            JsonString(row.model),
            JsonString(row.serial),
            JsonString(OutcomeWord(row.outcome)),
            row.verified ? "true" : "false",
            row.backup.empty() ? "null" : JsonString(row.backup),
            Seconds(row.seconds),
            JsonString(row.message)};
}

size_t Count(const std::vector<FleetRow>& rows, RadioOutcome outcome)
{
    return static_cast<size_t>(std::ranges::count(rows, outcome, &FleetRow::outcome));
}

} // namespace

std::string FleetCsv(const std::vector<FleetRow>& rows)
{
    std::string text = CsvLine(std::vector<std::string>(std::begin(Columns), std::end(Columns)));
    for (const FleetRow& row : rows)
        text += CsvLine(CsvFields(row));
    return text;
}

std::string FleetJson(const std::vector<FleetRow>& rows)
{
    // With no rows the result is "[\n]\n".
    std::string text = "[";
    for (size_t r = 0; r < rows.size(); ++r) {
        const std::vector<std::string> values = JsonValues(rows[r]);
        // Each object goes on its own line, with a comma before every object but the first.
        text += r == 0 ? "\n  {" : ",\n  {";
        for (size_t c = 0; c < values.size(); ++c)
            text += std::string(c == 0 ? "" : ", ") + JsonString(Columns[c]) + ": " + values[c];
        text += "}";
    }
    return text + "\n]\n";
}

std::string FleetReportText(const std::string& path, const std::vector<FleetRow>& rows)
{
    return path.ends_with(".json") ? FleetJson(rows) : FleetCsv(rows);
}

std::string FleetSummary(const std::vector<FleetRow>& rows, bool write)
{
    // Everything not Written, Read or NotVerified counts as failed, Running rows included: 8 rows
    // with 6 Written, 1 NotVerified and 1 Failed give 8 - 6 - 0 - 1 = 1.
    const size_t failed = rows.size() - Count(rows, RadioOutcome::Written) - Count(rows, RadioOutcome::Read) -
                          Count(rows, RadioOutcome::NotVerified);
    std::string summary = std::to_string(rows.size()) + (rows.size() == 1 ? " radio: " : " radios: ");
    if (write)
        return summary + std::to_string(Count(rows, RadioOutcome::Written)) + " written, " + std::to_string(failed) +
               " failed, " + std::to_string(Count(rows, RadioOutcome::NotVerified)) + " not verified";
    return summary + std::to_string(Count(rows, RadioOutcome::Read)) + " read, " + std::to_string(failed) + " failed";
}
