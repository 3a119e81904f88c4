#include "cells/CellNames.h"

#include "base/MessageBox.h"
#include "overlay/cmcHash.h"

namespace {

// Both lists share one table; each is added on its first lookup, once per run.
struct IdentifierTable {
    cmcHash names{1031};
    bool categoriesAdded = false;
    bool cellsAdded = false;
};

IdentifierTable& Table()
{
    static IdentifierTable table;
    return table;
}

void AddAll(bool& added, const char* const* list, std::uint32_t count)
{
    if (added)
        return;
    for (std::uint32_t number = 0; number < count; ++number)
        Table().names.Add(list[number], static_cast<std::int32_t>(number));
    added = true;
}

// The table also holds the other list's names: a category name used as a cell (or the reverse)
// would otherwise pass with a number outside its own list.
std::uint32_t Lookup(const std::string& name, const char* const* list, std::uint32_t count,
                     const char* stopText)
{
    const auto* node = Table().names.Find(name);
    if (node && static_cast<std::uint32_t>(node->value) < count && name == list[node->value])
        return static_cast<std::uint32_t>(node->value);
    FatalStop(std::string(stopText) + "\n'" + name + "'");
}

} // namespace

std::uint32_t CategoryOfName(const std::string& name)
{
    if (name.empty())
        return CategoryNone;
    AddAll(Table().categoriesAdded, CategoryNameTable, CategoryCount);
    return Lookup(name, CategoryNameTable, CategoryCount, "Cannot use the specified category.");
}

std::uint32_t CellOfName(const std::string& name)
{
    if (name.empty())
        return CellNone;
    AddAll(Table().cellsAdded, CellNameTable, CellCount);
    return Lookup(name, CellNameTable, CellCount, "Cannot use the specified cell.");
}

std::string NameOfCell(std::int64_t number)
{
    return number >= 0 && number < CellCount ? CellNameTable[number] : "";
}
