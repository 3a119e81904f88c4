/*
 * Looks up a list sheet's key in a fixed two-entry table and returns its list form; a key not in
 * the table gives an empty view, which means a plain list.
 */
#include "sheets/PopupListForms.h"

#include <array>

namespace {

struct FormedList {
    std::string_view listKey;
    std::string_view form;
};

constexpr std::array FormedLists = {
    FormedList{"GI_Sheet_Sel_ScanCHSel", "C"},
    FormedList{"GI_Sheet_Sel_Language", "Y"},
};

} // namespace

std::string_view ListFormOf(std::string_view listKey)
{
    for (const FormedList& list : FormedLists)
        if (list.listKey == listKey)
            return list.form;
    return {};
}
