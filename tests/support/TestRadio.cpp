/*
 * Plays the radio's side of the clone protocol in memory. Bytes from the PC go in through FromPc
 * one at a time and are gathered into frames between 0xFE and 0xFD. Each frame's answer is queued
 * on out_ for TakeOutput. Setup frames choose the speed, the transfer direction and the password;
 * a read request streams every block up to lastAddress_ as hex text, while a write request takes
 * blocks into memory_ and marks them in written_. Each read or write ends the session, and the
 * chosen Fault bends one step of this.
 */
#include "TestRadio.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

constexpr uint8_t Fe = 0xFE;
constexpr uint8_t Fd = 0xFD;
constexpr uint8_t GoOn = 0xFB;
constexpr uint8_t Refused = 0xFA;
constexpr char EndName[] = "Quib Inc.";
constexpr int EndNameLength = 9;
constexpr int BlockBytes = 16;
constexpr int GoOnInterval = 128;
constexpr int BlocksBeforeSilence = 64;

void PutHex(std::vector<uint8_t>& text, int value)
{
    // Only the low byte of value is written, as two upper-case digits: 0x1F3 comes out as F3.
    static const char Digits[] = "0123456789ABCDEF";
    text.push_back(static_cast<uint8_t>(Digits[value >> 4 & 0x0F]));
    text.push_back(static_cast<uint8_t>(Digits[value & 0x0F]));
}

int HexValue(uint8_t c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Lower-case digits are refused, so lower-case text fails DecodeHex.
    return -1;
}

// Decodes upper-case hex text; false on any other character or an odd count.
bool DecodeHex(const std::vector<uint8_t>& text, std::vector<uint8_t>& bytes)
{
    if (text.size() % 2)
        return false;
    for (size_t i = 0; i < text.size(); i += 2) {
        const int high = HexValue(text[i]);
        const int low = HexValue(text[i + 1]);
        if (high < 0 || low < 0)
            return false;
        bytes.push_back(static_cast<uint8_t>(high << 4 | low));
    }
    return true;
}

void PutText(std::vector<uint8_t>& record, size_t at, const char* text)
{
    std::memcpy(record.data() + at, text, std::strlen(text));
}

} // namespace

TestRadio::TestRadio(uint16_t model, uint16_t extra)
    : model_(model), extra_(extra), memory_(MemorySize, 0), written_(MemorySize, false)
{
}

void TestRadio::FillPattern(uint8_t seed)
{
    // Each byte depends on its address and seed; a = 0x101 with seed 0 gives 1799 + 1 = 1800,
    // stored as 8.
    for (int a = 0; a < MemorySize; ++a)
        memory_[a] = static_cast<uint8_t>(a * 7 + (a >> 8) + seed);
}

std::vector<uint8_t> TestRadio::InfoRecord() const
{
    // Byte 0 holds the record's own length; every field not set below stays zero.
    std::vector<uint8_t> record(78, 0);
    record[0] = 78;
    PutText(record, 2, "TEST RADIO      ");
    PutText(record, 18, "BENCH UNIT 7    ");
    record[34] = 0x12; // revision 1.2
    record[35] = 0x03;
    // The serial number is cut to 12 characters.
    PutText(record, 37, serial_.substr(0, 12).c_str());
    record[53] = password_.empty() ? 0x00 : 0x08;
    record[54] = 0x80; // model flag f0
    record[57] = 0x01; // DTMF stun
    char last[5];
    // lastAddress_ becomes four hex digits, so 0x1FF0 is written as 1FF0.
    std::snprintf(last, sizeof last, "%04X", lastAddress_ & 0xFFFF);
    PutText(record, 62, last);
    PutText(record, 66, "1A2B");
    return record;
}

uint8_t TestRadio::TakeOutput()
{
    // Output must be waiting: front() on an empty deque is undefined.
    const uint8_t byte = out_.front();
    out_.pop_front();
    return byte;
}

std::optional<uint8_t> TestRadio::FromPc(uint8_t byte, int pcBaud)
{
    std::optional<uint8_t> echo;
    if (echo_) {
        echo = byte;
        // The echo is settled before the speed check, so the cable echo still comes back for bytes
        // the radio cannot understand.
        const bool request = byte == 0xE0 || byte == 0xE2 || byte == 0xE3;
        // Only the first request byte's echo is altered, by flipping its low bit: 0xE0 echoes as
        // 0xE1.
        if (fault_ == Fault::EchoMismatch && request && !echoAltered_) {
            echo = static_cast<uint8_t>(byte ^ 0x01);
            echoAltered_ = true;
        }
    }
    if (pcBaud != baud_) {
        // At another speed the radio's receiver sees noise, not these bytes.
        inFrame_ = false;
        frame_.clear();
        return echo;
    }
    // Any 0xFE starts the frame over, so a preamble of two leaves frame_ holding one 0xFE, with
    // the address bytes at 1 and 2 and the command at 3.
    if (byte == Fe) {
        frame_.assign(1, Fe);
        inFrame_ = true;
    } else if (inFrame_ && byte == Fd) {
        inFrame_ = false;
        OnFrame();
    } else if (inFrame_) {
        frame_.push_back(byte);
    }
    return echo;
}

bool TestRadio::Answers() const
{
    return fault_ != Fault::NoAnswer;
}

void TestRadio::OnFrame()
{
    if (silent_)
        return;
    if (frame_.size() < 4 || frame_[1] != 0xEE || frame_[2] != 0xEF)
        return;
    const uint8_t command = frame_[3];
    const std::vector<uint8_t> body(frame_.begin() + 4, frame_.end());
    const bool locked = !password_.empty() && !unlocked_;
    switch (command) {
    case 0xE8:
        OnSetUp(body);
        return;
    case 0xE4:
        if (writing_)
            TakeBlock(body);
        return;
    case 0xE5:
        if (writing_)
            EndWrite(body);
        return;
    default:
        break;
    }
    // A request body must be exactly four bytes starting with the model, high byte first: model
    // 0x1234 needs 0x12 0x34.
    if (body.size() != 4 || (body[0] << 8 | body[1]) != model_)
        return;
    // Counted before the NoAnswer check, so tests still see requests that went unanswered.
    ++requests_;
    if (!Answers())
        return;
    if (command == 0xE0) {
        AnswerInfo();
    } else if (command == 0xE2 && !locked && direction_ == 0x30) {
        ServeRead();
    } else if (command == 0xE3) {
        if (locked || direction_ != 0x31 || fault_ == Fault::Refuse) {
            out_.push_back(Refused);
            return;
        }
        // An accepted write starts with a clean failure flag and block count.
        writing_ = true;
        writeFailed_ = false;
        blocksTaken_ = 0;
        out_.push_back(GoOn);
    }
}

void TestRadio::OnSetUp(const std::vector<uint8_t>& body)
{
    // The PC starting over ends whatever the radio was still sending.
    out_.clear();
    writing_ = false;
    setupFrames_.push_back(body);
    // Every setup frame is recorded, but it acts only with at least seven bytes, the model first
    // and two zero bytes after it.
    if (body.size() < 7 || (body[0] << 8 | body[1]) != model_ || body[2] || body[3])
        return;
    const uint8_t kind = body[4];
    // One two-byte code chooses LowSpeed, another HighSpeed; any other leaves the speed as it was.
    if (kind == 0x01 && body.size() == 7) {
        if (body[5] == 0x32 && body[6] == 0x37)
            baud_ = LowSpeed;
        else if (body[5] == 0x30 && body[6] == 0x39)
            baud_ = HighSpeed;
    } else if (kind == 0x55 && body.size() == 7 && body[5] == 0x30) {
        direction_ = body[6];
    } else if (kind == 0x99) {
        // body[5] gives the password length and body[6] is a check byte. The check byte and the
        // password bytes must sum to a multiple of 256: a password summing to 300 needs 212. Any
        // mismatch locks the radio again.
        const size_t n = body[5];
        unsigned sum = body[6];
        for (size_t i = 7; i < body.size(); ++i)
            sum += body[i];
        const std::string given(body.begin() + 7, body.end());
        unlocked_ = n == given.size() && sum % 256 == 0 && given == password_;
    }
}

void TestRadio::SendFrame(uint8_t command, const std::vector<uint8_t>& body)
{
    // The radio's frames carry 0xEF 0xEE, the reverse of the header OnFrame requires from the PC.
    out_.insert(out_.end(), {Fe, Fe, 0xEF, 0xEE, command});
    out_.insert(out_.end(), body.begin(), body.end());
    out_.push_back(Fd);
}

void TestRadio::SendGarbage()
{
    // A complete frame whose header bytes match nothing the PC expects.
    out_.insert(out_.end(), {Fe, Fe, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0x30, 0x31, 0x32, 0x33,
                             0x34, 0x35, 0x36, Fd});
}

void TestRadio::AnswerInfo()
{
    if (fault_ == Fault::Garbage) {
        SendGarbage();
        return;
    }
    // The answer starts with the model and the extra value, each high byte first, followed by the
    // record.
    std::vector<uint8_t> body{static_cast<uint8_t>(model_ >> 8), static_cast<uint8_t>(model_),
                              static_cast<uint8_t>(extra_ >> 8), static_cast<uint8_t>(extra_)};
    std::vector<uint8_t> record = InfoRecord();
    if (fault_ == Fault::OverlongInfo)
        record.resize(600, 0x20);
    body.insert(body.end(), record.begin(), record.end());
    SendFrame(0xE1, body);
}

void TestRadio::SendBlock(int address, int count)
{
    std::vector<uint8_t> text;
    PutHex(text, address >> 8);
    PutHex(text, address);
    PutHex(text, count);
    // The checksum brings the sum of address, count, data and checksum to a multiple of 256. For
    // address 0x0100, count 16 and data summing 752, the sum is 769, so the checksum is 255.
    unsigned sum = (address >> 8 & 0xFF) + (address & 0xFF) + count;
    for (int i = 0; i < count; ++i) {
        // Addresses past MemorySize are sent as zeros, which the OutOfRangeBlock block at 0xFFF0
        // relies on.
        const uint8_t value = address + i < MemorySize ? memory_[address + i] : 0;
        PutHex(text, value);
        sum += value;
    }
    int checksum = (256 - sum % 256) % 256;
    // BadChecksum spoils only the block at 0x100.
    if (fault_ == Fault::BadChecksum && address == 0x100)
        checksum = (checksum + 1) % 256;
    PutHex(text, checksum);
    if (fault_ == Fault::LowerCaseHex) {
        for (uint8_t& c : text)
            c = static_cast<uint8_t>(std::tolower(c));
    }
    SendFrame(0xE4, text);
}

void TestRadio::ServeRead()
{
    if (fault_ == Fault::Garbage) {
        SendGarbage();
        EndSession();
        return;
    }
    int blocks = 0;
    // Blocks run from address 0 to lastAddress_ inclusive; lastAddress_ 0x00F0 gives 16 blocks and
    // an end count of 10.
    for (int address = 0; address < MemorySize && address <= lastAddress_; address += BlockBytes) {
        // MissingRange skips the sixteen blocks from 0x1000, and they are left out of the end
        // count too.
        if (fault_ == Fault::MissingRange && address >= 0x1000 && address < 0x1100)
            continue;
        const bool odd = fault_ == Fault::OddByteCount && blocks == 0;
        SendBlock(address, odd ? BlockBytes - 1 : BlockBytes);
        ++blocks;
    }
    if (fault_ == Fault::OutOfRangeBlock) {
        SendBlock(0xFFF0, BlockBytes);
        ++blocks;
    }
    if (fault_ == Fault::WrongEndCount)
        ++blocks;
    // The end frame carries EndName followed by the low byte of the block count in hex.
    std::vector<uint8_t> end(EndName, EndName + EndNameLength);
    PutHex(end, blocks);
    SendFrame(0xE5, end);
    EndSession();
}

void TestRadio::TakeBlock(const std::vector<uint8_t>& text)
{
    // After 64 blocks, silent_ makes OnFrame ignore every further frame, including setup.
    if (fault_ == Fault::FallsSilent && blocksTaken_ == BlocksBeforeSilence) {
        silent_ = true;
        return;
    }
    // Counted before any check, so a malformed block still counts toward the end count the PC must
    // match.
    ++blocksTaken_;
    std::vector<uint8_t> bytes;
    unsigned sum = 0;
    // A block decodes to address (2), count (1), data and checksum (1): 16 data bytes make 20
    // bytes from 40 hex characters.
    if (!DecodeHex(text, bytes) || bytes.size() < 4 || bytes.size() != bytes[2] + 4u) {
        writeFailed_ = true;
        return;
    }
    for (const uint8_t b : bytes)
        sum += b;
    const int address = bytes[0] << 8 | bytes[1];
    const int count = bytes[2];
    // The sum includes the checksum, so a correct block sums to a multiple of 256.
    if (sum % 256 != 0 || address + count > MemorySize) {
        writeFailed_ = true;
        return;
    }
    for (int i = 0; i < count; ++i) {
        memory_[address + i] = bytes[3 + i];
        written_[address + i] = true;
    }
    // Only the first byte of the first stored block is inverted, and only once.
    if (fault_ == Fault::CorruptStoredByte && !corrupted_ && count > 0) {
        memory_[address] ^= 0xFF;
        corrupted_ = true;
    }
    // GoOn follows each block ending on a multiple of 128 bytes, so with 16-byte blocks from
    // address 0 it comes after every eighth.
    if ((address + count) % GoOnInterval == 0)
        out_.push_back(GoOn);
}

void TestRadio::EndWrite(const std::vector<uint8_t>& text)
{
    // NoWriteResult ends the session without any reply.
    if (fault_ == Fault::NoWriteResult) {
        EndSession();
        return;
    }
    std::vector<uint8_t> expected(EndName, EndName + EndNameLength);
    PutHex(expected, blocksTaken_);
    // Success needs every block to have passed and the end text to name exactly the blocks taken.
    const bool ok = !writeFailed_ && text == expected && fault_ != Fault::BadWriteResult;
    SendFrame(0xE6, {static_cast<uint8_t>(ok ? 0x00 : 0x01)});
    EndSession();
}

void TestRadio::EndSession()
{
    // The next read or write needs the password and the direction set again.
    unlocked_ = false;
    direction_ = 0;
    writing_ = false;
}
