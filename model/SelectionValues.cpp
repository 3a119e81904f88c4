/*
 * Implements the list value encodings declared beside it and the typed-text matching they share.
 * HundredsListValue and SplitListValue combine the base list field with a second field of the
 * controller's current image. RecordListValue reads and writes the row's record instead of the
 * image. TypedListValue hands typed text to MatchTypedItem, which fetches the list's choices for
 * the cell and picks one by prefix, by nearest number, or by prefix first.
 */
#include "model/SelectionValues.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdlib>
#include <utility>

#include "cells/cmcFCache.h"
#include "model/CellRequest.h"
#include "model/cmcEeprom.h"

namespace {

constexpr std::int32_t Hundred = 100;

// Walks the choices in list order and takes the first whose normalized label, cut to the typed
// length, equals the typed text; a label shorter than the text cannot match.
bool MatchPrefix(const std::vector<cmcFCache::Choice>& choices, const std::string& text, std::int32_t& value)
{
    for (const auto& choice : choices) {
        if (NormalizedLabel(choice.label.substr(0, text.size())) == text) {
            value = choice.value;
            return true;
        }
    }
    return false;
}

bool MatchNearest(const std::vector<cmcFCache::Choice>& choices, const std::string& text, std::int32_t& value)
{
    // "OFF" stands for 0; any other word beginning with O is no number.
    const bool off = text.rfind("OF", 0) == 0;
    if (!off && text.rfind('O', 0) == 0)
        return false;
    // A text that is not a number parses as 0. Example: typed 88 against labels 67.0, 88.5 and
    // 91.5 gives distances 21, 0.5 and 3.5, so 88.5 wins. On a tie the earlier choice stays,
    // because only a strictly smaller distance replaces it. An empty list returns false.
    const double wanted = off ? 0.0 : std::strtod(text.c_str(), nullptr);
    bool found = false;
    double best = 0.0;
    for (const auto& choice : choices) {
        const double distance = std::abs(std::strtod(choice.label.c_str(), nullptr) - wanted);
        if (!found || distance < best) {
            found = true;
            best = distance;
            value = choice.value;
        }
    }
    return found;
}

} // namespace

HundredsListValue::HundredsListValue(std::string listKey, ImageField nibble, ImageField flag)
    : ListValue(std::move(listKey), nibble), flag_(flag)
{
}

std::int32_t HundredsListValue::Read(CellRequest& request)
{
    // Example: nibble 5 with the flag set reads 105; writing 105 stores 5 and a set flag.
    return ListValue::Read(request) + Hundred * ReadImageField(request.controller.CurrentImage(), flag_);
}

void HundredsListValue::Write(CellRequest& request, std::int32_t value)
{
    ListValue::Write(request, value % Hundred);
    WriteImageField(request.controller.CurrentImage(), flag_, (value / Hundred) & 1);
}

SplitListValue::SplitListValue(std::string listKey, ImageField high, ImageField low)
    : ListValue(std::move(listKey), high), low_(low), lowBits_(static_cast<unsigned>(std::popcount(low.mask)))
{
}

std::int32_t SplitListValue::Read(CellRequest& request)
{
    // Shift binds tighter than OR: with a three-bit low mask, high 1 and low 5 read as (1 << 3) |
    // 5 = 13.
    return ListValue::Read(request) << lowBits_ | ReadImageField(request.controller.CurrentImage(), low_);
}

void SplitListValue::Write(CellRequest& request, std::int32_t value)
{
    ListValue::Write(request, value >> lowBits_);
    WriteImageField(request.controller.CurrentImage(), low_, value);
}

RecordListValue::RecordListValue(std::string listKey, Getter get, Setter set)
    : ListValue(std::move(listKey), {}), get_(get), set_(set)
{
}

std::int32_t RecordListValue::Read(CellRequest& request)
{
    return get_(request.record);
}

void RecordListValue::Write(CellRequest& request, std::int32_t value)
{
    set_(request.record, value);
    request.record.StoreRecord();
}

bool MatchTypedItem(CellRequest& request, const std::string& listKey, std::uint32_t itemCell,
                    MatchMode mode, const std::string& text, std::int32_t& value)
{
    const std::string typed = NormalizedLabel(text);
    // Blank input matches nothing and returns before the choices are fetched.
    if (typed.empty())
        return false;
    const auto choices = request.controller.ValueTexts().Choices(listKey, itemCell);
    switch (mode) {
    case MatchMode::Nearest: return MatchNearest(choices, typed, value);
    case MatchMode::Prefix: return MatchPrefix(choices, typed, value);
    case MatchMode::PrefixThenNearest:
        // A single character is rejected in this mode rather than matched.
        return typed.size() > 1 && (MatchPrefix(choices, typed, value) || MatchNearest(choices, typed, value));
    }
    return false;
}

TypedListValue::TypedListValue(std::string listKey, ImageField field, MatchMode mode)
    : ListValue(std::move(listKey), field), mode_(mode)
{
}

bool TypedListValue::Parse(CellRequest& request, const std::string& text, std::int32_t& value)
{
    return MatchTypedItem(request, ListKey(), ItemCell(), mode_, text, value);
}

bool TypedListValue::BeginsValue(std::int32_t key) const
{
    // In Nearest mode only a digit or an O, the start of OFF, begins a value.
    if (mode_ == MatchMode::Nearest)
        return (key >= '0' && key <= '9') || key == 'o' || key == 'O';
    return key != ' ' && CellKey::IsPrintable(key);
}
