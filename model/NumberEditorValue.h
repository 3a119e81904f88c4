#pragma once
// A value whose text, steps and typed input follow a number routine; the subclass says where
// the number is kept.
#include <string>

#include "model/CellValue.h"
#include "model/NumberEditors.h"

class NumberEditorValue : public EditableValue {
public:
    std::string Format(CellRequest& request, std::int32_t value) override;
    std::int32_t Step(CellRequest& request, std::int32_t value, int direction) override;
    // The in-place editor holds the shown value without its leading alignment.
    int OpenEditor(CellRequest& request, std::int32_t value) override;
    bool Parse(CellRequest& request, const std::string& text, std::int32_t& value) override;
    bool BeginsValue(std::int32_t key) const override;

protected:
    // The routine in force for this request.
    virtual const NumberEditor& Editor(const CellRequest& request) const = 0;
    // The routine that decides which characters open the editor.
    virtual const NumberEditor& KeyEditor() const = 0;
};
