#pragma once
// Two memory images compared setting by setting, in the words of the pages: every placed cell
// of every page the tree offers is read through the cell handler on both images, and a cell
// whose text differs is a row naming its page, its row, its column and both texts as the cell
// shows them. Channels and aliases are matched by content, so that an inserted or deleted
// entry is one row and not a change of every entry after it. Bytes that differ where no cell
// shows them are named as address ranges; the packed list pool and its directory are copies of
// the working tables and are compared through those.
//
// Images of different model variants are compared on the pages they share, matched by page,
// row and column title; the pages only one of them has are listed.
#include <cstdint>
#include <string>
#include <vector>

class cmcEeprom;

// The overlay entry of the comparison's words; line 0 names the bytes outside the pages.
inline constexpr char ComparisonWords[] = "GI_Compare_Words";

struct DifferenceRow {
    enum class Kind { Changed, Inserted, Deleted, Bytes };

    Kind kind = Kind::Changed;
    // Windows-1252 texts.
    std::string page;     // the tree's path of the page; for bytes, the words for them
    std::string section;  // the heading above the row on pages of headed groups, or empty
    std::string row;      // the row's first cell (a label or a channel number); for bytes, the addresses
    std::string column;   // the column title, or empty on pages without titles
    std::string before;   // inserted: empty; deleted: the entry's first values
    std::string after;    // deleted: empty; inserted: the entry's first values
    // The page and cell of the row in the first image; an inserted entry names the second
    // image's cell, which the page shows at about that place.
    std::string descriptor;
    std::uint32_t category = 0;
    std::uint32_t cell = 0;
    std::int32_t argument = 0;

    bool operator==(const DifferenceRow&) const = default;
};

struct ComparedImage {
    const cmcEeprom& image;
    int modelType;
};

struct ImageComparison {
    std::vector<DifferenceRow> rows;
    bool sameModel = true;
    std::vector<std::string> onlyFirst;   // paths of the pages only the first image has
    std::vector<std::string> onlySecond;
};

// Reads the pages from the language store in use (Globals::Lang()); the cell services in place
// are set aside meanwhile and put back.
ImageComparison CompareImages(const ComparedImage& first, const ComparedImage& second);

// Two images of one model type.
std::vector<DifferenceRow> CompareImages(const cmcEeprom& first, const cmcEeprom& second, int modelType);
