#pragma once
// A value that is either a number of a range or one of the special items of a list beside it:
// the first list's first item stands for the range, whose numbers a second list offers. Shown
// as the number or the item's label; stepped through the first list; typed as a number ("OF..."
// meaning 0). The subclass says where the value is kept.
#include <string>

#include "model/ListValue.h"

class SelectRangeValue : public ListValue {
public:
    SelectRangeValue(std::string firstList, std::string secondList);

    std::string Format(CellRequest& request, std::int32_t value) override;
    std::int32_t Step(CellRequest& request, std::int32_t value, int direction) override;
    bool TakePopupResult(CellRequest& request, std::int32_t& value) override;
    bool Parse(CellRequest& request, const std::string& text, std::int32_t& value) override;
    bool BeginsValue(std::int32_t key) const override;

private:
    struct Range {
        std::int32_t first;
        std::int32_t last;
        bool Holds(std::int32_t v) const { return v >= first && v <= last; }
    };
    Range RangeOf(CellRequest& request);

    std::string secondList_;
};
