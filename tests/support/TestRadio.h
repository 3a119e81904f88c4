#pragma once
// A radio of this family on the far side of the programming cable, for tests: it answers the
// information request, serves its memory to a read, takes a write, follows the speed set-up
// frames and the clone password, and can play a one-wire cable that echoes every byte. Faults
// make it misbehave in the ways a real radio or cable can.
//
// A set-up frame makes the radio drop what it was still sending, so that an operation that
// ended early does not disturb the next one.
//
// It only turns bytes from the PC into bytes for the PC; a link (the simulated port, or a
// pseudo-terminal server) moves them at the line speed.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

class TestRadio {
public:
    enum class Fault {
        None,
        NoAnswer,          // ignores every request
        Garbage,           // answers with a frame of another sender
        OverlongInfo,      // answers the information request with 600 bytes of payload
        Refuse,            // answers a write request with FA
        LowerCaseHex,      // data blocks in lower-case hex
        OddByteCount,      // the first data block carries 15 bytes
        BadChecksum,       // the data block at 0x0100 has a wrong checksum
        WrongEndCount,     // the end frame counts one block more than were sent
        MissingRange,      // leaves out 0x1000 ... 0x10FF
        OutOfRangeBlock,   // sends one more block at 0xFFF0
        BadWriteResult,    // answers a write with E6 01
        NoWriteResult,     // takes a write but never answers its end frame
        EchoMismatch,      // the cable returns the first request command byte altered
        CorruptStoredByte, // stores the first data byte of a write inverted
        FallsSilent,       // stops hearing anything in the middle of a write, as a pulled cable
    };

    static constexpr int MemorySize = 0x7D80;
    static constexpr int LowSpeed = 9600;
    static constexpr int HighSpeed = 38400;

    explicit TestRadio(uint16_t model = 0x5064, uint16_t extra = 0x0002);

    void SetFault(Fault fault)
    {
        fault_ = fault;
        silent_ = false;
    }
    void SetEcho(bool on) { echo_ = on; }
    // A non-empty password locks reads and writes until a password frame carries it.
    void SetPassword(const std::string& password) { password_ = password; }
    // The serial number field of the information record: 12 hex digits.
    void SetSerial(const std::string& digits) { serial_ = digits; }
    // The last address the information record reports (7D7F unless set); a read ends there.
    void SetLastAddress(int address) { lastAddress_ = address; }
    // Memory filled with a pattern that differs at every address of a block.
    void FillPattern(uint8_t seed);

    std::vector<uint8_t>& Memory() { return memory_; }
    // The 78-byte record the radio reports (its last address, locked flag in byte 53).
    std::vector<uint8_t> InfoRecord() const;

    // One byte leaves the PC at pcBaud. Returns what the cable sends back to the PC.
    std::optional<uint8_t> FromPc(uint8_t byte, int pcBaud);
    // Bytes the radio sends, at its own line speed.
    bool HasOutput() const { return !out_.empty(); }
    uint8_t TakeOutput();
    int Baud() const { return baud_; }

    // Set-up frames (E8) as received: the bytes after the command.
    const std::vector<std::vector<uint8_t>>& SetupFrames() const { return setupFrames_; }
    // Addresses that a write stored since the radio was made.
    const std::vector<bool>& Written() const { return written_; }
    // Requests (E0, E2, E3) that reached the radio.
    int Requests() const { return requests_; }

private:
    void OnFrame();
    void OnSetUp(const std::vector<uint8_t>& body);
    void AnswerInfo();
    void ServeRead();
    void TakeBlock(const std::vector<uint8_t>& text);
    void EndWrite(const std::vector<uint8_t>& text);
    void SendFrame(uint8_t command, const std::vector<uint8_t>& body);
    void SendBlock(int address, int count);
    void SendGarbage();
    void EndSession();
    bool Answers() const;

    uint16_t model_;
    uint16_t extra_;
    std::vector<uint8_t> memory_;
    std::vector<bool> written_;
    std::string password_;
    Fault fault_ = Fault::None;
    int lastAddress_ = MemorySize - 1;
    std::string serial_ = "0123456789AB";
    bool echo_ = false;
    bool echoAltered_ = false;

    int baud_ = LowSpeed;
    std::vector<uint8_t> frame_;
    bool inFrame_ = false;
    std::deque<uint8_t> out_;

    bool unlocked_ = false;
    int direction_ = 0; // 0x30 read, 0x31 write, 0 none
    bool writing_ = false;
    bool writeFailed_ = false;
    bool corrupted_ = false;
    bool silent_ = false; // fallen silent in a write
    int blocksTaken_ = 0;
    int requests_ = 0;
    std::vector<std::vector<uint8_t>> setupFrames_;
};
