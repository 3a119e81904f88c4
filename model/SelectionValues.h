#pragma once
// The encodings of selection values beyond one bit group: a level with a hundreds flag, a value
// split over two bytes, an enable bit of a bitmap, a field of the row's record, and lists that
// also take typed text.
#include <cstdint>
#include <string>

#include "model/ListValue.h"

class datCh;

// value = nibble + 100 x flag bit; storing puts value mod 100 into the nibble and bit 0 of
// value div 100 into the flag.
class HundredsListValue final : public ListValue {
public:
    HundredsListValue(std::string listKey, ImageField nibble, ImageField flag);
    std::int32_t Read(CellRequest& request) override;
    void Write(CellRequest& request, std::int32_t value) override;

private:
    ImageField flag_;
};

// The high bits of the value in one field, the low bits in another (often of another byte).
class SplitListValue final : public ListValue {
public:
    SplitListValue(std::string listKey, ImageField high, ImageField low);
    std::int32_t Read(CellRequest& request) override;
    void Write(CellRequest& request, std::int32_t value) override;

private:
    ImageField low_;
    unsigned lowBits_;
};

// A field of the row's record; storing writes the record back.
class RecordListValue final : public ListValue {
public:
    using Getter = std::int32_t (*)(const datCh& record);
    using Setter = void (*)(datCh& record, std::int32_t value);
    RecordListValue(std::string listKey, Getter get, Setter set);
    std::int32_t Read(CellRequest& request) override;
    void Write(CellRequest& request, std::int32_t value) override;

private:
    Getter get_;
    Setter set_;
};

// How typed text picks an item of a typed list.
enum class MatchMode {
    Nearest = 0,    // the item whose label, as a number, is nearest; "OF..." means 0
    Prefix = 1,     // the first item whose label begins with the text
    PrefixThenNearest = 2,  // more than one character: by prefix, else by number
};

// Picks the item of `listKey` that `text` (trimmed, upper-cased) names; false when none does.
bool MatchTypedItem(CellRequest& request, const std::string& listKey, std::uint32_t itemCell,
                    MatchMode mode, const std::string& text, std::int32_t& value);

// A one-byte field whose list also takes typed text.
class TypedListValue final : public ListValue {
public:
    TypedListValue(std::string listKey, ImageField field, MatchMode mode);
    bool Parse(CellRequest& request, const std::string& text, std::int32_t& value) override;
    bool BeginsValue(std::int32_t key) const override;

private:
    MatchMode mode_;
};
