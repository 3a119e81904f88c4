#pragma once
// A value chosen from a selection list of the overlay: shown by its item's label, stepped in the
// list's order, and picked from the list as a popup. By default the value is a bit group of one
// byte of the image; families whose value lives elsewhere override Read and Write.
#include <cstdint>
#include <string>

#include "model/ImageFieldValue.h"

struct CellRequest;

// Shows the popup list `listKey` of items `itemCell` with the focus on `value`; the handler
// result, or nothing after telling the user that popup lists are not connected.
int OpenPopupList(CellRequest& request, std::uint32_t itemCell, std::int32_t value, const std::string& listKey);

// A label as typed text is matched against it: blanks around it dropped, upper case.
std::string NormalizedLabel(const std::string& text);

class ListValue : public ImageFieldValue {
public:
    ListValue(std::string listKey, ImageField field, std::uint32_t itemCell = Flex0);

    std::string Format(CellRequest& request, std::int32_t value) override;
    std::int32_t Step(CellRequest& request, std::int32_t value, int direction) override;
    int OpenEditor(CellRequest& request, std::int32_t value) override;
    // A label of the list, as shown (blanks around it and case aside): what a table of values
    // hands over. No key opens an in-place editor on such a cell.
    bool Parse(CellRequest& request, const std::string& text, std::int32_t& value) override;
    std::uint32_t ItemCell() const override { return itemCell_; }

protected:
    const std::string& ListKey() const { return listKey_; }

private:
    std::string listKey_;
    std::uint32_t itemCell_;
};
