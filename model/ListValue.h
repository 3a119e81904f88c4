#pragma once
// A value chosen from a selection list of the overlay: shown by its item's label, stepped in the
// list's order, and picked from the list as a popup. By default the value is a bit group of one
// byte of the image; families whose value lives elsewhere override Read and Write.
#include <cstdint>
#include <string>

#include "model/CellValue.h"

// Bits `mask << shift` of the image byte at `offset`.
struct ImageField {
    std::int32_t offset = 0;
    unsigned shift = 0;
    unsigned mask = 0xFF;
};

class ListValue : public EditableValue {
public:
    ListValue(std::string listKey, ImageField field, std::uint32_t itemCell = Flex0);

    std::int32_t Read(CellRequest& request) override;
    void Write(CellRequest& request, std::int32_t value) override;
    std::string Format(CellRequest& request, std::int32_t value) override;
    std::int32_t Step(CellRequest& request, std::int32_t value, int direction) override;
    int OpenEditor(CellRequest& request, std::int32_t value) override;
    std::uint32_t ItemCell() const override { return itemCell_; }

    const std::string& ListKey() const { return listKey_; }

private:
    std::string listKey_;
    ImageField field_;
    std::uint32_t itemCell_;
};
