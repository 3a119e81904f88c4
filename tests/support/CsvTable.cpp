/*
 * Parses strict CSV with a single cursor over text it borrows by reference. ParseCsv's temporary
 * reader lives only for the call, which is long enough. Records reads comma-separated fields until
 * each record ends at end of text, CRLF or LF. Field hands quoted fields to Quoted. Any malformed
 * spot makes the whole parse return nothing. Empty text gives zero records, and a final line break
 * adds no empty record because the loop stops at end of text.
 */
#include "support/CsvTable.h"

namespace {

class CsvReader {
public:
    explicit CsvReader(const std::string& text) : text_(text) {}

    std::optional<CsvRecords> Records()
    {
        CsvRecords records;
        while (at_ < text_.size()) {
            std::vector<std::string> record;
            for (;;) {
                std::optional<std::string> field = Field();
                if (!field)
                    return std::nullopt;
                record.push_back(*field);
                if (at_ < text_.size() && text_[at_] == ',') {
                    ++at_;
                    continue;
                }
                if (!EndOfRecord())
                    return std::nullopt;
                break;
            }
            records.push_back(record);
        }
        return records;
    }

private:
    std::optional<std::string> Field()
    {
        if (at_ < text_.size() && text_[at_] == '"')
            return Quoted();
        std::string field;
        // A lone CR stops the field here, but EndOfRecord then rejects it and the whole parse
        // fails.
        while (at_ < text_.size() && text_[at_] != ',' && text_[at_] != '\r' && text_[at_] != '\n') {
            // A quote inside an unquoted field is invalid.
            if (text_[at_] == '"')
                return std::nullopt;
            field += text_[at_++];
        }
        return field;
    }

    std::optional<std::string> Quoted()
    {
        std::string field;
        ++at_;
        for (;;) {
            if (at_ >= text_.size())
                return std::nullopt;
            const char c = text_[at_++];
            if (c != '"') {
                field += c;
            } else if (at_ < text_.size() && text_[at_] == '"') {
                field += '"';
                ++at_;
            } else {
                return field;
            }
        }
    }

    bool EndOfRecord()
    {
        if (at_ >= text_.size())
            return true;
        if (text_.compare(at_, 2, "\r\n") == 0) {
            at_ += 2;
            return true;
        }
        if (text_[at_] == '\n') {
            ++at_;
            return true;
        }
        return false;
    }

    const std::string& text_;
    size_t at_ = 0;
};

} // namespace

std::optional<CsvRecords> ParseCsv(const std::string& text)
{
    return CsvReader(text).Records();
}
