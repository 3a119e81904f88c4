// The spreadsheet text codec: records written and read back, and texts as spreadsheets of
// several locales save them, each a named case with the records it must give.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/CsvText.h"

namespace {

using Records = std::vector<CsvRecord>;

// faultLine is empty for clean text. Otherwise it is the 1-based line where parsing stopped, and
// records hold only what was read before that line.
struct ReadCase {
    const char* name;
    std::string text;
    char delimiter;                       // expected to be detected
    Records records;
    std::optional<std::size_t> faultLine;
};

// The rows show the reader's rules. A UTF-8 byte order mark is dropped, and the delimiter is
// detected from the first line, ignoring delimiters inside quotes. Doubled quotes and line breaks
// survive inside quoted fields. A blank line is skipped, but a line of only delimiters gives empty
// fields. Any stray quote, in a plain field or after a closing quote, ends reading at that line.
const ReadCase ReadCases[] = {
    {"PlainCommaCrlf", "a,b,c\r\n1,2,3\r\n", CsvComma, {{"a", "b", "c"}, {"1", "2", "3"}}, {}},
    {"LineFeedOnly", "a,b\n1,2\n", CsvComma, {{"a", "b"}, {"1", "2"}}, {}},
    {"NoFinalLineEnd", "a,b\r\n1,2", CsvComma, {{"a", "b"}, {"1", "2"}}, {}},
    {"SemicolonWithByteOrderMark", "\xEF\xBB\xBF" "a;b\r\n1,5;2\r\n", CsvSemicolon, {{"a", "b"}, {"1,5", "2"}}, {}},
    {"TabSeparated", "a\tb\r\nx y\tz\r\n", CsvTab, {{"a", "b"}, {"x y", "z"}}, {}},
    {"QuotedCommaAndQuote", "name,n\r\n\"A, \"\"B\"\"\",1\r\n", CsvComma, {{"name", "n"}, {"A, \"B\"", "1"}}, {}},
    {"QuotedLineBreak", "a,b\r\n\"x\r\ny\",2\r\n", CsvComma, {{"a", "b"}, {"x\r\ny", "2"}}, {}},
    {"EmptyFieldsKept", "a,,c\r\n,,\r\n", CsvComma, {{"a", "", "c"}, {"", "", ""}}, {}},
    {"EmptyLinesSkipped", "a\r\n\r\nb\r\n", CsvComma, {{"a"}, {"b"}}, {}},
    {"DelimiterInQuotedHeaderIgnored", "\"x;y\",b,c\r\n", CsvComma, {{"x;y", "b", "c"}}, {}},
    {"UnclosedQuote", "a,b\r\n\"open,2\r\n", CsvComma, {{"a", "b"}}, 2},
    {"TextAfterClosingQuote", "a\r\n\"x\"y\r\n", CsvComma, {{"a"}}, 2},
    {"QuoteInsidePlainField", "a\r\nx\"y\r\n", CsvComma, {{"a"}}, 2},
};

class CsvRead : public testing::TestWithParam<ReadCase> {};

TEST_P(CsvRead, GivesTheRecords)
{
    const ReadCase& c = GetParam();
    const CsvTable table = ReadCsv(c.text);
    EXPECT_EQ(table.delimiter, c.delimiter);
    EXPECT_EQ(table.records, c.records);
    EXPECT_EQ(table.faultLine, c.faultLine);
}

// The case's name becomes the test name, so a failure names its row.
INSTANTIATE_TEST_SUITE_P(Texts, CsvRead, testing::ValuesIn(ReadCases),
                         [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST(CsvWrite, QuotesOnlyWhereNeededAndEndsEveryRecordWithCrlf)
{
    // Only fields holding the active delimiter, a quote or a line break get quoted. Space is never
    // quoted, and with commas the semicolon is not quoted either.
    EXPECT_EQ(WriteCsv({{"a", "b c", "x,y"}, {"say \"hi\"", "", "1;2"}}, CsvComma),
              "a,b c,\"x,y\"\r\n\"say \"\"hi\"\"\",,1;2\r\n");
    EXPECT_EQ(WriteCsv({{"x,y", "1;2"}}, CsvSemicolon), "x,y;\"1;2\"\r\n");
    EXPECT_EQ(WriteCsv({{"line\nbreak", "t\tb"}}, CsvTab), "\"line\nbreak\"\t\"t\tb\"\r\n");
}

TEST(CsvWrite, EveryDelimiterReadsBackToTheSameRecords)
{
    // The header row has no quotes and no other delimiters, so detection on read-back finds the
    // delimiter that was written.
    const Records records = {{"bank", "name", "slot"}, {"1", "A, \"B\"; C\tD", "2"}, {"", "x\r\ny", ""}};
    for (const char delimiter : {CsvComma, CsvSemicolon, CsvTab}) {
        SCOPED_TRACE(static_cast<int>(delimiter));
        const CsvTable table = ReadCsv(WriteCsv(records, delimiter));
        EXPECT_EQ(table.delimiter, delimiter);
        EXPECT_EQ(table.records, records);
        EXPECT_FALSE(table.faultLine);
    }
}

} // namespace
