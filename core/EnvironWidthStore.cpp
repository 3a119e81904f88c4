/*
 * Keeps column widths as integer values under one settings key per sheet, each named by its column
 * index, through indEnviron's single read, batch write and key delete.
 */
#include "core/EnvironWidthStore.h"

#include "core/indEnviron.h"

namespace {

const std::string DisplayKey = "Display\\";
const std::string WidthSubkey = "colwidth";

std::string KeyPath(const std::string& registryName) { return DisplayKey + registryName + "\\" + WidthSubkey; }

} // namespace

std::optional<int> EnvironWidthStore::Width(const std::string& registryName, int column) const
{
    // A value of -1 is taken as no width stored, so a width stored as -1 reads as absent too.
    const int width = environ_.ReadInteger(KeyPath(registryName), std::to_string(column));
    return width == -1 ? std::nullopt : std::optional(width);
}

void EnvironWidthStore::Write(const std::string& registryName, const Widths& widths)
{
    // Every width goes to WriteIntegers in a single call; an empty map still makes that call.
    std::vector<indEnviron::IntegerValue> values;
    for (const auto& [column, width] : widths)
        values.push_back({KeyPath(registryName), std::to_string(column), width});
    environ_.WriteIntegers(values);
}

void EnvironWidthStore::Forget(const std::string& registryName)
{
    // The colwidth subkey is deleted under the sheet's Display key.
    environ_.DeleteKey(DisplayKey + registryName, WidthSubkey);
}
