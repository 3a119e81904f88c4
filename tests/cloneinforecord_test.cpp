/*
 * Checks the CloneInfoRecord decoders against hand-built 78-byte records: the serial text, the
 * read end taken from the last address, the revision and checksum texts, the length check and the
 * model index from the flag bits. Each test writes only the fields it needs into a zeroed record
 * whose first byte holds the length.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/CloneInfoRecord.h"

namespace {

std::vector<uint8_t> Record()
{
    std::vector<uint8_t> record(78, 0);
    record[0] = 78;
    return record;
}

void Put(std::vector<uint8_t>& record, int at, const char* text)
{
    std::memcpy(record.data() + at, text, std::strlen(text));
}

TEST(CloneInfoRecord, SerialNumberReadsTwelveCharacters)
{
    struct Case {
        const char* name;
        const char* serial;
        char next; // the byte after the field
        const char* text;
    };
    // The twelve characters are read as 4, 2 and 6 hex digits and shown in decimal at least 4, 2
    // and 7 wide: 0x0123 = 291, 0x45 = 69 and 0x6789AB = 6785451 give "0291", "69" and "6785451".
    // Wider values simply grow, as the largest case shows, and any non-hex character or blank
    // gives a single blank.
    const Case cases[] = {
        {"plain", "0123456789AB", 'F', "0291696785451"},
        {"the byte after the field is not read", "0123456789AB", '7', "0291696785451"},
        {"lower case", "00ff01000010", 0, "0255010000016"},
        {"largest", "FFFFFFFFFFFF", '1', "655352551677721" "5"},
        {"a non-hex character", "0123456789AG", 0, " "},
        {"a blank", "0123 5678901", 0, " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> record = Record();
        Put(record, inforecord::SerialOffset, c.serial);
        record[inforecord::SerialOffset + 12] = static_cast<uint8_t>(c.next);
        EXPECT_EQ(InfoSerialText(record.data()), c.text);
    }
}

TEST(CloneInfoRecord, ReadEndFromTheLastAddress)
{
    struct Case {
        const char* text;
        int32_t end;
    };
    // The lowest hex digit is forced to F, lower case is accepted, and a non-hex character counts
    // as 0, so "7DZ0" gives 0x7D0F.
    const Case cases[] = {{"7D75", 0x7D7F}, {"7d70", 0x7D7F}, {"7DZ0", 0x7D0F}, {"0000", 0x000F}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<uint8_t> record = Record();
        Put(record, inforecord::LastAddressOffset, c.text);
        EXPECT_EQ(InfoReadEnd(record.data()), c.end);
    }
}

TEST(CloneInfoRecord, RevisionChecksumAndLength)
{
    std::vector<uint8_t> record = Record();
    record[inforecord::RevisionOffset] = 0x1A;
    Put(record, inforecord::ChecksumOffset, "a1b2");
    // The low digit is written in decimal, so 0x1A shows as "1.10".
    EXPECT_EQ(InfoRevisionText(record.data()), "1.10");
    EXPECT_EQ(InfoChecksumText(record.data()), "$A1B2");
    EXPECT_TRUE(IsInfoRecord(record.data(), 78));
    // The size passed in and the first byte both have to be 78.
    EXPECT_FALSE(IsInfoRecord(record.data(), 77));
    record[0] = 77;
    EXPECT_FALSE(IsInfoRecord(record.data(), 78));
}

TEST(CloneInfoRecord, ModelIndexFromTheFlags)
{
    struct Case {
        uint8_t high; // flags 0 ... 7, flag 0 the most significant bit
        uint8_t low;  // flags 8 ... 15
        int index;
    };
    // Combinations matter, not single bits: flags 1 and 7 give 4, flags 1 and 2 give 2, flag 0
    // with flag 8 gives 5, and flag 8 alone gives 0.
    const Case cases[] = {
        {0x80, 0x80, 5}, {0x80, 0x00, 0}, {0x41, 0x00, 4}, {0x60, 0x00, 2},
        {0x40, 0x00, 1}, {0x04, 0x00, 3}, {0x00, 0x80, 0}, {0x00, 0x00, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << int(c.high) << " " << int(c.low));
        std::vector<uint8_t> record = Record();
        record[inforecord::ModelFlagsOffset] = c.high;
        record[inforecord::ModelFlagsOffset + 1] = c.low;
        EXPECT_EQ(InfoModelIndex(record.data()), c.index);
    }
}

} // namespace
