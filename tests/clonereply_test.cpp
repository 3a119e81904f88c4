/*
 * Tests the byte-level handling of replies from the radio: collecting wire bytes into frames,
 * decoding hex data blocks against an address limit, checking the end frame's block count, and
 * parsing the information and write-result frames. The helpers below build the frames each parser
 * is fed. Most tests run a table of named cases under SCOPED_TRACE, so a failure names its case.
 * Frames sent by the radio start FE EF EE and then a command byte. A frame stored by collection
 * keeps its leading FE but not the closing FD.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "clone/CloneFrame.h"
#include "clone/CloneReply.h"

namespace {

using namespace clonelink;

// Copies the bytes into a new cmcBuff so parsers can be fed literal byte lists.
cmcBuff Buff(const std::vector<uint8_t>& bytes)
{
    cmcBuff buff;
    buff.Assign(bytes.data(), static_cast<int>(bytes.size()));
    return buff;
}

// Turns a buffer back into a vector so EXPECT_EQ can compare it with a literal and print both
// sides on failure.
std::vector<uint8_t> Bytes(const cmcBuff& buff)
{
    return {buff.Data(), buff.Data() + buff.Length()};
}

// A collected radio frame: FE EF EE, the command, then the body text.
cmcBuff RadioFrame(uint8_t command, const std::string& body)
{
    cmcBuff frame = Buff({0xFE, 0xEF, 0xEE, command});
    frame.Append(body.data(), static_cast<int>(body.size()));
    return frame;
}

// The 0x12 and the stray FD before any FE are dropped. Each later FE throws away what was
// collected and starts again, so of FE EF, FE, FE EF EE E6 00 only the last run survives.
TEST(CloneReply, FrameCollectionRestartsAtFeAndDropsBytesBeforeIt)
{
    cmcBuff frame;
    const std::vector<uint8_t> wire{0x12, 0xFD, 0xFE, 0xEF, 0xFE, 0xFE, 0xEF, 0xEE, 0xE6, 0x00};
    std::vector<Feed> results;
    for (const uint8_t b : wire)
        results.push_back(FeedFrameByte(frame, b));
    EXPECT_EQ(results[0], Feed::Dropped);
    EXPECT_EQ(results[1], Feed::Dropped);
    // The closing FD is fed after the loop, so results covers only the bytes before it; the FD
    // completes the frame without being stored.
    EXPECT_EQ(FeedFrameByte(frame, 0xFD), Feed::Completed);
    EXPECT_EQ(Bytes(frame), (std::vector<uint8_t>{0xFE, 0xEF, 0xEE, 0xE6, 0x00}));
}

// The leading FE counts toward the limit. After it, MaxFrameLength - 1 digits fill the buffer, and
// a further ordinary byte reports Overflow without being stored. FD still completes the frame, and
// the next FE starts a new frame of length 1.
TEST(CloneReply, FrameCollectionStopsAtTheLengthLimitButStillTakesFeAndFd)
{
    cmcBuff frame;
    FeedFrameByte(frame, 0xFE);
    for (int i = 1; i < MaxFrameLength; ++i)
        ASSERT_EQ(FeedFrameByte(frame, '0'), Feed::Stored);
    EXPECT_EQ(frame.Length(), MaxFrameLength);
    EXPECT_EQ(FeedFrameByte(frame, '0'), Feed::Overflow);
    EXPECT_EQ(frame.Length(), MaxFrameLength);
    EXPECT_EQ(FeedFrameByte(frame, 0xFD), Feed::Completed);
    EXPECT_EQ(FeedFrameByte(frame, 0xFE), Feed::Stored);
    EXPECT_EQ(frame.Length(), 1);
}

// Each text is ASCII hex pairs: a two-byte address, a count, the data and a check byte that makes
// the byte sum zero modulo 256. For "012002123497", 01+20+02+12+34 = 0x69 and 0x100 - 0x69 = 0x97.
// A block is accepted only when address plus count does not exceed limit: two bytes at 0x10 pass
// with limit 0x12 and fail with 0x11.
TEST(CloneReply, DataBlockDecoding)
{
    struct Case {
        const char* name;
        std::string text;
        int limit;
        int code;
        int address;
        std::vector<uint8_t> data;
    };
    // The one-byte, three-byte and count-too-large cases carry check bytes that are right for the
    // bytes present (for the last, 01+20+04+12+34 = 0x6B, check 0x95), so their rejection does not
    // come from the checksum.
    const Case cases[] = {
        {"two bytes", "012002123497", 0xD1D1, clonecode::BlockAccepted, 0x120, {0x12, 0x34}},
        {"a final unpaired character is ignored", "012002123497x", 0xD1D1,
         clonecode::BlockAccepted, 0x120, {0x12, 0x34}},
        {"no data at the limit", "D1C0006F", 0xD1C0, clonecode::BlockAccepted, 0xD1C0, {}},
        {"last byte just inside", "0010021234A8", 0x12, clonecode::BlockAccepted, 0x10,
         {0x12, 0x34}},
        {"last byte just outside", "0010021234A8", 0x11, clonecode::OutOfRange, 0, {}},
        {"one data byte", "00100112DD", 0x20, clonecode::BadData, 0, {}},
        {"three data bytes", "00100312345651", 0x20, clonecode::BadData, 0, {}},
        {"lower-case digit", "0120021234a7", 0xD1D1, clonecode::BadData, 0, {}},
        {"blank inside", "0120 2123497 ", 0xD1D1, clonecode::BadData, 0, {}},
        {"wrong checksum", "012002123498", 0xD1D1, clonecode::BadData, 0, {}},
        {"count larger than the data", "0120041234" "95", 0xD1D1, clonecode::BadData, 0, {}},
        {"too short for a header", "0120", 0xD1D1, clonecode::BadData, 0, {}},
        {"empty", "", 0xD1D1, clonecode::BadData, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecodedBlock block;
        const int code = DecodeDataBlock(reinterpret_cast<const uint8_t*>(c.text.data()),
                                         static_cast<int>(c.text.size()), c.limit, block);
        EXPECT_EQ(code, c.code);
        // Address and data are compared only on acceptance; the rejected cases check the code
        // alone.
        if (code == clonecode::BlockAccepted) {
            EXPECT_EQ(block.address, c.address);
            EXPECT_EQ(Bytes(block.data), c.data);
        }
    }
}

// The body is a fixed name text, followed by two upper-case hex digits of the block count when
// withCount is set. Only the low byte is compared, so "D2" matches 0x7D2, while "d2" is expected
// to differ even from 0xD2.
TEST(CloneReply, EndFrameCheck)
{
    struct Case {
        const char* name;
        std::string body;
        bool withCount;
        int blocks;
        int code;
    };
    const Case cases[] = {
        {"count matches", "Quib Inc.D2", true, 0x7D2, clonecode::Success},
        {"count differs", "Quib Inc.D1", true, 0x7D2, clonecode::CountDiffers},
        {"count in lower case", "Quib Inc.d2", true, 0xD2, clonecode::CountDiffers},
        {"other name", "Quib Inc,D2", true, 0xD2, clonecode::BadData},
        {"count missing", "Quib Inc.", true, 0, clonecode::BadData},
        {"no count expected", "Quib Inc.", false, 5, clonecode::Success},
        {"count where none expected", "Quib Inc.05", false, 5, clonecode::BadData},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // RadioFrame puts the FE EF EE header and the E5 command in front of each body.
        EXPECT_EQ(CheckEndFrame(RadioFrame(0xE5, c.body), c.withCount, c.blocks), c.code);
    }
}

// An information frame is the header, E1 and at least four more bytes. Bytes 4 and 5 form model
// big-endian (12 34 gives 0x1234), bytes 6 and 7 form extra, and anything after byte 7 is the
// payload. Bytes 5 and 7 must be packed BCD, and a reversed header FE EE EF or another command
// rejects the frame.
TEST(CloneReply, InformationReply)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> frame;
        bool ok;
        // Rejected cases leave these defaults because nothing but the verdict is compared for
        // them.
        int model = 0;
        int extra = 0;
        std::vector<uint8_t> payload = {};
    };
    const Case cases[] = {
        {"exactly eight bytes", {0xFE, 0xEF, 0xEE, 0xE1, 0x12, 0x34, 0x00, 0x99}, true, 0x1234,
         0x0099, {}},
        {"with payload", {0xFE, 0xEF, 0xEE, 0xE1, 0x00, 0x01, 0x00, 0x00, 78, 0, 0x41}, true, 1,
         0, {78, 0, 0x41}},
        {"byte 5 not packed BCD", {0xFE, 0xEF, 0xEE, 0xE1, 0x12, 0x3A, 0x00, 0x00}, false},
        {"byte 7 not packed BCD", {0xFE, 0xEF, 0xEE, 0xE1, 0x12, 0x34, 0x00, 0xA0}, false},
        {"seven bytes", {0xFE, 0xEF, 0xEE, 0xE1, 0x12, 0x34, 0x00}, false},
        {"other command", {0xFE, 0xEF, 0xEE, 0xE5, 0x12, 0x34, 0x00, 0x00}, false},
        {"sent by a PC", {0xFE, 0xEE, 0xEF, 0xE1, 0x12, 0x34, 0x00, 0x00}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InfoReplyData info;
        // ASSERT ends the whole test at the first wrong verdict, so info is never inspected after
        // a parse that should have succeeded but did not.
        ASSERT_EQ(ParseInfoReply(Buff(c.frame), info), c.ok);
        if (c.ok) {
            EXPECT_EQ(info.model, c.model);
            EXPECT_EQ(info.extra, c.extra);
            EXPECT_EQ(Bytes(info.payload), c.payload);
        }
    }
}

// Only the exact five-byte frame FE EF EE E6 00 is a success. A non-zero result, an extra byte, a
// missing result byte, a lone zero byte and another command all fail.
TEST(CloneReply, WriteResult)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> frame;
        bool ok;
    };
    const Case cases[] = {
        {"success", {0xFE, 0xEF, 0xEE, 0xE6, 0x00}, true},
        {"result 01", {0xFE, 0xEF, 0xEE, 0xE6, 0x01}, false},
        {"one byte more", {0xFE, 0xEF, 0xEE, 0xE6, 0x00, 0x00}, false},
        {"no result byte", {0xFE, 0xEF, 0xEE, 0xE6}, false},
        {"a single zero byte", {0x00}, false},
        {"other command", {0xFE, 0xEF, 0xEE, 0xE5, 0x00}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsWriteSucceeded(Buff(c.frame)), c.ok);
    }
}

} // namespace
