// Runs the cell handler on arbitrary requests over an arbitrary current image: any category in
// range, any identifier, argument, key, command, input kind, popup parent and model, with bank
// questions answered or not and the memory channel window open or not. Every family the
// program registers takes part. No request may crash or stop the program, and the result is
// always one of the three handler results.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "base/MessageBox.h"
#include "model/CellFamilies.h"
#include "model/HandleCell.h"
#include "support/CellTestBench.h"

namespace {

class AbortingSink final : public MessageSink {
public:
    int Show(const std::string&, const std::string&, unsigned) override { return mb::IdOk; }
    void Fatal(const std::string&, const std::string&) override { std::abort(); }
};

// Reads the input front to back; past its end every byte reads as 0.
class Reader {
public:
    Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint8_t Byte() { return position_ < size_ ? data_[position_++] : 0; }
    int Word()
    {
        const int high = Byte();
        return static_cast<int16_t>(high << 8 | Byte());
    }
    const uint8_t* Rest() const { return data_ + position_; }
    size_t RestSize() const { return size_ - std::min(position_, size_); }

private:
    const uint8_t* data_;
    size_t size_;
    size_t position_ = 0;
};

cmcCellObj ReadCell(Reader& in)
{
    return CellTestBench::Cell(in.Byte() % (CategoryNone + 1), static_cast<uint16_t>(in.Word()) % 1700,
                               in.Word());
}

// The rest of the input repeated over the whole image, so that bank sizes, alias counts and
// records all come from it. Copied in doubling runs: byte by byte it costs more than the
// request it feeds.
void FillImage(cmcEeprom& image, const Reader& in)
{
    uint8_t* bytes = image.Data();
    const size_t total = static_cast<size_t>(image.Size());
    const size_t size = std::min(in.RestSize(), total);
    if (size == 0) {
        std::memset(bytes, 0, total);
        return;
    }
    std::memcpy(bytes, in.Rest(), size);
    for (size_t filled = size; filled < total; filled *= 2)
        std::memcpy(bytes + filled, bytes, std::min(filled, total - filled));
}

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static AbortingSink sink;
    static MessageSink* previous = SetMessageSink(&sink);
    static CellTestBench bench;
    static const bool installed = (bench.services.behaviours = &ProgramCellBehaviours(), bench.Reinstall(), true);
    (void)previous;
    (void)installed;

    static const int32_t keys[] = {0, 8, 13, 32, 256, 0x2500, 0x2700, 'a', '5', 0xE9, 127};
    Reader in(data, size);
    cmcCellObj cell = ReadCell(in);
    cmcCellObj item = ReadCell(in);
    const int32_t key = keys[in.Byte() % std::size(keys)];
    const uint8_t command = in.Byte() % 12;
    const uint8_t inputKind = in.Byte() % 3;
    const uint8_t switches = in.Byte();
    bench.controller.model = in.Byte() % 6;
    bench.controller.channelWindowOpen = switches & 1;
    // Any bank a caller could give, and banks no caller gives.
    const int32_t bank = static_cast<int8_t>(in.Byte());
    FillImage(bench.controller.image, in);
    bench.log.clear();

    cmcCellCapsule parent;
    parent.cell = &item;
    cmcCellCapsule capsule;
    if (switches & 8)
        capsule = bench.Action(cell, key);
    capsule.cell = &cell;
    capsule.key = key;
    capsule.command = command == 0 ? 0 : 98 + command;
    capsule.inputKind = inputKind;
    capsule.input = "12";
    capsule.parent = (switches & 16) ? &parent : nullptr;
    capsule.bank = bank;
    parent.bank = bank;
    capsule.redraw = [](void*, int scope) { Require(scope > 0 && scope < 256); };

    const int32_t result = HandleCell(nullptr, capsule, (switches & 32) ? 1 : 0);
    Require(result >= CellResult::Nothing && result <= CellResult::OpenEditor);
    return 0;
}
