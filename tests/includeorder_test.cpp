#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The floors of docs/architecture.md, lowest first. A folder includes its own floor and lower
// ones; folders that share a floor do not include each other.
const std::map<std::string, int> Floors = {
    {"base", 0},  {"platform", 1}, {"overlay", 2}, {"cells", 3}, {"model", 4},
    {"clonefile", 5}, {"clone", 5}, {"sheets", 5}, {"print", 6}, {"help", 6}, {"charedit", 6},
    {"core", 7}, {"cli", 8}, {"tools", 8},
};

struct Place {
    std::string folder; // the top folder: "core" for core/ui/main.cpp too
    bool qt = false;    // in the folder's ui/ subfolder
    int floor = -1;     // -1: a folder without a floor
};

Place PlaceOf(const fs::path& relative)
{
    auto part = relative.begin();
    Place place{part->string()};
    const auto known = Floors.find(place.folder);
    if (known != Floors.end())
        place.floor = known->second;
    place.qt = ++part != relative.end() && *part == "ui" && ++part != relative.end();
    return place;
}

// Qt code of a folder sees the plain code of its own folder and the Qt code of lower floors;
// plain code never sees Qt code.
bool MayInclude(const Place& from, const Place& to)
{
    if (to.qt && !from.qt)
        return false;
    return from.folder == to.folder || from.floor > to.floor;
}

// "file -> included header" for every include of the project's own headers that breaks the order.
std::vector<std::string> Violations(const fs::path& root)
{
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<std::string> found;
    for (const auto& [folder, unused] : Floors) {
        if (!fs::is_directory(root / folder))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const fs::path file = entry.path();
            if (file.extension() != ".cpp" && file.extension() != ".h")
                continue;
            const Place from = PlaceOf(fs::relative(file, root));
            std::ifstream in(file);
            std::smatch match;
            for (std::string line; std::getline(in, line);) {
                if (!std::regex_search(line, match, include))
                    continue;
                const std::string header = match[1];
                const Place to = PlaceOf(header);
                if (to.floor < 0 || !MayInclude(from, to))
                    found.push_back(fs::relative(file, root).string() + " -> " + header);
            }
        }
    }
    return found;
}

TEST(IncludeOrder, NoFolderIncludesAHigherOrSiblingFloor)
{
    const std::vector<std::string> violations = Violations(RT_TEST_SOURCE_DIR);
    std::string list;
    for (const std::string& v : violations)
        list += v + "\n";
    EXPECT_TRUE(violations.empty()) << list;
}

// The check itself: a made-up tree with one include of each kind.
TEST(IncludeOrder, CatchesUpwardSiblingAndPlainToQtIncludes)
{
    const fs::path root = fs::temp_directory_path() / "rt_includeorder_test";
    fs::remove_all(root);
    const auto write = [&](const std::string& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    };
    write("base/A.h", "#include \"model/B.h\"\n#include <vector>\n#include \"base/C.h\"\n");
    write("clone/D.cpp", "#include \"clonefile/E.h\"\n#include \"model/F.h\"\n");
    write("model/G.cpp", "#include \"cells/ui/H.h\"\n#include \"sheets/I.h\"\n");
    write("core/ui/J.cpp", "#include \"platform/ui/K.h\"\n#include \"cli/L.h\"\n");
    std::vector<std::string> found = Violations(root);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{"base/A.h -> model/B.h", "clone/D.cpp -> clonefile/E.h",
                                                "core/ui/J.cpp -> cli/L.h", "model/G.cpp -> cells/ui/H.h",
                                                "model/G.cpp -> sheets/I.h"}));
    fs::remove_all(root);
}

} // namespace
