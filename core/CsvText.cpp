/*
 * Writes and reads delimited text. Writing quotes only the fields that need it. Reading strips a
 * UTF-8 byte-order mark and takes the delimiter from the first record unless one is given. It then
 * runs Reader, a one-pass state machine that builds fields and records. Reader stops at the first
 * misplaced quote and records that quote's line.
 */
#include "core/CsvText.h"

#include <array>

namespace {

constexpr char Quote = '"';
constexpr std::string_view RecordEnd = "\r\n";
constexpr std::array<char, 3> Delimiters = {CsvComma, CsvSemicolon, CsvTab};

bool NeedsQuotes(const std::string& field, char delimiter)
{
    // For example, with a comma delimiter, a,b must be quoted but a;b need not be.
    return field.find_first_of(std::string{delimiter, Quote, '\r', '\n'}) != std::string::npos;
}

std::string Field(const std::string& text, char delimiter)
{
    if (!NeedsQuotes(text, delimiter))
        return text;
    std::string quoted(1, Quote);
    for (const char c : text)
        quoted += c == Quote ? std::string(2, Quote) : std::string(1, c);
    return quoted + Quote;
}

std::string_view WithoutMark(std::string_view text)
{
    return text.starts_with(Utf8ByteOrderMark) ? text.substr(Utf8ByteOrderMark.size()) : text;
}

// A state machine over the characters: a field is either plain or quoted, and a quoted field
// ends at a single quote, after which only a delimiter or a line end may follow.
class Reader {
public:
    Reader(std::string_view text, char delimiter) : text_(text), delimiter_(delimiter) { table_.delimiter = delimiter; }

    CsvTable Read()
    {
        // Reading stops at the first fault, so no record after it is read.
        while (at_ < text_.size() && !table_.faultLine) {
            const char c = text_[at_];
            if (quoted_)
                InQuotes(c);
            else
                Plain(c);
        }
        // Text that ends inside quotes reports the line where that field opened, and the
        // unfinished record is dropped.
        if (quoted_)
            table_.faultLine = fieldLine_;
        else if (!table_.faultLine)
            EndRecord();
        return std::move(table_);
    }

private:
    void InQuotes(char c)
    {
        ++at_;
        if (c != Quote) {
            // A line break inside quotes stays in the field but is counted, so later fault lines
            // match the text's own lines.
            line_ += c == '\n' ? 1 : 0;
            field_ += c;
        } else if (at_ < text_.size() && text_[at_] == Quote) {
            field_ += Quote;
            ++at_;
        } else {
            quoted_ = false;
            closed_ = true;
        }
    }

    void Plain(char c)
    {
        ++at_;
        if (c == delimiter_) {
            EndField();
        } else if (c == '\n' || (c == '\r' && at_ < text_.size() && text_[at_] == '\n')) {
            at_ += c == '\r' ? 1 : 0;
            EndRecord();
            ++line_;
        } else if (c == Quote && field_.empty() && !closed_) {
            quoted_ = true;
            fieldLine_ = line_;
        } else if (c == Quote || closed_) {
            table_.faultLine = line_;
        } else {
            field_ += c;
        }
    }

    void EndField()
    {
        record_.push_back(std::move(field_));
        field_.clear();
        closed_ = false;
    }

    void EndRecord()
    {
        // A blank line adds no record, but a line holding only "" does, because closed_ marks an
        // empty field that is really there.
        const bool empty = record_.empty() && field_.empty() && !closed_;
        EndField();
        if (!empty)
            table_.records.push_back(std::move(record_));
        record_.clear();
    }

    std::string_view text_;
    char delimiter_;
    std::size_t at_ = 0;
    std::size_t line_ = 1;
    std::size_t fieldLine_ = 1;
    bool quoted_ = false;
    bool closed_ = false;  // a quoted field ended; only a delimiter or a line end may follow
    std::string field_;
    CsvRecord record_;
    CsvTable table_;
};

} // namespace

std::string WriteCsv(const std::vector<CsvRecord>& records, char delimiter)
{
    std::string text;
    for (const CsvRecord& record : records) {
        for (std::size_t n = 0; n < record.size(); ++n)
            text += (n ? std::string(1, delimiter) : std::string()) + Field(record[n], delimiter);
        text += RecordEnd;
    }
    return text;
}

char DetectDelimiter(std::string_view text)
{
    text = WithoutMark(text);
    std::array<int, Delimiters.size()> counts{};
    bool quoted = false;
    for (const char c : text) {
        // Toggling on every quote keeps the state right over escapes: a doubled quote flips it
        // twice.
        if (c == Quote)
            quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r'))
            break;
        for (std::size_t n = 0; n < Delimiters.size(); ++n)
            counts[n] += !quoted && c == Delimiters[n] ? 1 : 0;
    }
    std::size_t best = 0;
    // Ties go to the earlier of comma, semicolon and tab. So a;b,c;d picks the semicolon (two
    // against one), and a record with no delimiter picks the comma.
    for (std::size_t n = 1; n < Delimiters.size(); ++n)
        best = counts[n] > counts[best] ? n : best;
    return Delimiters[best];
}

CsvTable ReadCsv(std::string_view text)
{
    return ReadCsv(text, DetectDelimiter(text));
}

CsvTable ReadCsv(std::string_view text, char delimiter)
{
    return Reader(WithoutMark(text), delimiter).Read();
}
