#include <string>

#include "cells/CellAttributes.h"
#include "cells/CellNames.h"
#include "cells/CellTextScan.h"
#include "cells/cmcCellObj.h"

namespace {

// The argument text keeps every character after a backslash and drops the backslash.
std::string Unescaped(std::string_view text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && ++i == text.size())
            break;
        result += text[i];
    }
    return result;
}

std::int32_t Argument(std::string_view text, CellCounters* counters)
{
    if (text.substr(0, 1) == "@")
        return CounterAt(text, counters);
    return ParseDecimal(text);
}

} // namespace

void ApplyBinding(cmcCellObj& cell, std::string_view binding, CellCounters* counters)
{
    // The category ends at the first "." of the names part. Only the part before the argument
    // text is searched: a "." in a menu shortcut or a page caption is not a category.
    const std::size_t colon = binding.find(':');
    const std::size_t dot = binding.substr(0, colon).find('.');
    std::string_view rest = binding;
    if (dot != std::string_view::npos && (dot == 0 || binding[dot - 1] != '\\')) {
        cell.category = CategoryOfName(std::string(binding.substr(0, dot)));
        rest = binding.substr(dot + 1);
    }

    const std::size_t nameEnd = std::min(rest.find('['), rest.find(':'));
    cell.cell = CellOfName(std::string(rest.substr(0, nameEnd)));
    if (nameEnd == std::string_view::npos)
        return;
    rest = rest.substr(nameEnd);

    if (rest.front() == '[') {
        const std::size_t close = rest.find(']');
        cell.argument = Argument(rest.substr(1, close == std::string_view::npos ? close : close - 1), counters);
        rest = close == std::string_view::npos ? std::string_view() : rest.substr(close + 1);
    }
    const std::size_t textStart = rest.find(':');
    if (textStart != std::string_view::npos)
        cell.argumentText = Unescaped(rest.substr(textStart + 1));
}
