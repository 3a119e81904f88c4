#pragma once
// The ABC decode selection of a receive code: a code 1 ... 32, or one of the choices of the
// first-level list, whose "code" item opens the list of codes.
#include <cstdint>
#include <string>

#include "model/CellValue.h"

class AbcSelectionValue final : public EditableValue {
public:
    std::int32_t Read(CellRequest& request) override;
    void Write(CellRequest& request, std::int32_t value) override;
    std::string Format(CellRequest& request, std::int32_t value) override;
    std::int32_t Step(CellRequest& request, std::int32_t value, int direction) override;
    int OpenEditor(CellRequest& request, std::int32_t value) override;
    bool Parse(CellRequest& request, const std::string& text, std::int32_t& value) override;
    bool TakePopupResult(CellRequest& request, std::int32_t& value) override;
    bool BeginsValue(std::int32_t key) const override;
};
