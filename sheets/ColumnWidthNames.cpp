#include "sheets/ColumnWidthNames.h"

#include <algorithm>
#include <functional>

#include "overlay/cmcGTex.h"

namespace {

const std::string ListKey = "GI_CellWidthRegList";

// Calls `visit` with the sheet and registry name of every line of the list; a line without
// ":" (an empty one among them) ends it early.
void ForEachEntry(cmcGTex& store, const std::function<bool(const std::string&, const std::string&)>& visit)
{
    for (int n = 0;; ++n) {
        const std::string line = store.Line(ListKey, n);
        const auto colon = line.find(':');
        if ((!line.empty() && line[0] == '#') || colon == std::string::npos)
            return;
        if (!visit(line.substr(0, colon), line.substr(colon + 1)))
            return;
    }
}

} // namespace

std::vector<std::string> WidthRegistryNames(cmcGTex& store)
{
    std::vector<std::string> names;
    ForEachEntry(store, [&](const std::string&, const std::string& registry) {
        names.push_back(registry);
        return true;
    });
    return names;
}

std::string WidthRegistryName(cmcGTex& store, const std::string& sheetName)
{
    std::string found;
    ForEachEntry(store, [&](const std::string& sheet, const std::string& registry) {
        if (sheet == sheetName)
            found = registry;
        return found.empty();
    });
    return found;
}

int ClampColumnWidth(int width, int room)
{
    return std::max(MinColumnWidth, std::min({width, room, MaxColumnWidth}));
}
