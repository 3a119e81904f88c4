#pragma once
// Labels and stepping order of the selection lists. A selection list is a small sheet of the
// language overlay whose "_Cells" entry lays out one cell per choice: the cell's argument is the
// value, its argument text (or else its display text) the label, and its place on the sheet the
// order in which the keyboard steps through the choices. Each list is read once, on first use,
// and kept until the cache goes; a language change replaces the whole cache, because the labels
// come from the language overlay.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "overlay/cmcHash.h"

class cmcFCache {
public:
    cmcFCache();
    ~cmcFCache();
    cmcFCache(const cmcFCache&) = delete;
    cmcFCache& operator=(const cmcFCache&) = delete;

    // The label of `value` among the cells numbered `cell` on the sheet, or "error" when no
    // such cell carries that value.
    std::string ItemText(const std::string& sheet, std::uint32_t cell, std::int32_t value);
    // The value after (direction +1) or before (-1) `value` in sheet order, wrapping at both
    // ends; an unknown value steps to the first choice, and a list without choices leaves the
    // value as it is.
    std::int32_t StepValue(const std::string& sheet, std::uint32_t cell, std::int32_t value, int direction);

    // The choices in stepping order.
    struct Choice {
        std::int32_t value;
        std::string label;
    };
    std::vector<Choice> Choices(const std::string& sheet, std::uint32_t cell);

    static constexpr std::uint32_t IndexBuckets = 1031;

private:
    struct Item {
        std::int32_t line;
        std::int32_t column;
        std::int32_t argument;
        std::string label;
    };
    struct List {
        std::vector<Item> byValue;    // ascending argument
        std::vector<Item> byPosition; // column by column, top to bottom
    };

    const List& ListOf(const std::string& sheet, std::uint32_t cell);
    List& Build(const std::string& key, const std::string& sheet, std::uint32_t cell);

    cmcHash2<List> index_{IndexBuckets};
    std::vector<std::unique_ptr<List>> lists_;
};
