#pragma once
// One image's pages as the cells show them: every page the tree offers, row by row, each row's
// label and the texts of its placed cells under their column titles. The texts come from the
// cell handler, run on the image under the given model type.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/TreePages.h"
#include "model/cmcEeprom.h"

class cmcFCache;

struct ValueText {
    std::string column;  // the title of its column, or empty on pages without titles
    std::string text;    // with the unit that follows the cell, as "60 s"
    std::uint32_t category = 0;
    std::uint32_t cell = 0;
    std::int32_t argument = 0;

    bool operator==(const ValueText&) const = default;
};

struct RowTexts {
    std::string section;  // the heading row above it, or empty
    std::string label;    // the text of its first cell
    std::vector<ValueText> values;

    bool operator==(const RowTexts&) const = default;
};

struct PageTexts {
    std::string key;   // the same page of another model variant has the same key
    TreePage page;
    std::vector<RowTexts> rows;
    int firstItem = 0; // rows firstItem ... firstItem + itemCount - 1 are the entries of a list
    int itemCount = 0;
};

// Reads pages of a copy of the image; the cell services point at the copy while it lives.
class PageTextReader {
public:
    PageTextReader(const cmcEeprom& image, int modelType, cmcFCache& valueTexts);
    ~PageTextReader();
    PageTextReader(const PageTextReader&) = delete;
    PageTextReader& operator=(const PageTextReader&) = delete;

    // The pages the tree offers for the image.
    std::vector<TreePage> Pages();
    PageTexts Read(const TreePage& page);
    // Every page, in tree order.
    std::vector<PageTexts> ReadAll();

private:
    class Controller;

    cmcEeprom image_;
    int modelType_;
    std::unique_ptr<Controller> controller_;
};
