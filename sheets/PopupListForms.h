#pragma once
// The lists whose number of rows is not written in the overlay: they are shown by a list sheet
// that takes a list form, whose first character chooses the rows ("C" the channels, "Y" the
// languages). Every other list is a plain sheet.
#include <string_view>

// The list form of the list sheet `listKey`; empty for a plain list.
std::string_view ListFormOf(std::string_view listKey);
