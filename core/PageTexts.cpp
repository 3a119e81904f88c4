/*
 * Turns an image's pages into texts that can be compared. The reader holds the image and keeps a
 * cell scope over it while it lives. ReadPageGrid supplies each tree page's cells, and RowReader
 * walks them. Heading rows become column titles or a section name. Every other row becomes a label
 * and the texts of its bound, placed cells, as the cell handler renders them for the grid's bank.
 * Keys let the same page be matched across model variants.
 */
#include "core/PageTexts.h"

#include <algorithm>

#include "base/Globals.h"
#include "cells/cmcFCache.h"
#include "core/ImageCellScope.h"
#include "core/PageGrid.h"
#include "model/HandleCell.h"
#include "model/UnplacedCells.h"
#include "model/cmcCellCapsule.h"
#include "sheets/SheetDescriptor.h"

namespace {

constexpr char BankPageKey[] = "bank,";

// Pages of the same kind match across model variants: the bank pages by their bank, the others
// by their sheet.
std::string PageKey(const std::string& descriptor)
{
    const SheetDescriptor parts = ParseSheetDescriptor(descriptor);
    // Bank pages key on "bank," plus their argument, so argument "3" gives "bank,3" for every
    // variant; other pages keep the whole descriptor.
    return SheetKindOf(parts) == SheetKind::ChannelBank ? BankPageKey + parts.argument : descriptor;
}

// Cells pad their texts to line them up in a column; a comparison names the value alone.
std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    // All blanks give an empty text; "  60 " gives "60".
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool IsNumber(const std::string& text)
{
    // Only the first character after an optional minus is checked: "-5", "60" and "5 s" count,
    // while "OFF" and "-" do not.
    const std::size_t digit = text.starts_with('-') ? 1 : 0;
    return text.size() > digit && text[digit] >= '0' && text[digit] <= '9';
}

bool Bound(const cmcCellObj& cell)
{
    // Cells without a cell id are labels or units, shown by their display text alone.
    return cell.cell != CellNone;
}

} // namespace

// While a reader lives, the cells see its image.
class PageTextReader::Controller : public ImageCellScope {
public:
    using ImageCellScope::ImageCellScope;
};

PageTextReader::PageTextReader(const cmcEeprom& image, int modelType, cmcFCache& valueTexts) : modelType_(modelType)
{
    // The image is assigned before the controller is made, so the cell scope is set up over the
    // reader's own image.
    image_.Assign(image);
    controller_ = std::make_unique<Controller>(image_, modelType, valueTexts);
}

PageTextReader::~PageTextReader() = default;

std::vector<TreePage> PageTextReader::Pages()
{
    return TreePages(Globals::Lang(), image_.Data(), modelType_);
}

namespace {

class RowReader {
public:
    explicit RowReader(PageGrid& grid) : grid_(grid) {}

    void Rows(PageTexts& page)
    {
        std::string section;
        for (int row = 0; row < static_cast<int>(grid_.rows.size()); ++row) {
            // firstItem indexes page.rows, which drops heading rows. With two heading rows before
            // grid row 2, the first entry is page row 0.
            if (row == grid_.firstItemRow) {
                page.firstItem = static_cast<int>(page.rows.size());
                page.itemCount = grid_.itemCount;
            }
            std::vector<cmcCellObj>& cells = grid_.rows[static_cast<std::size_t>(row)];
            // With no loop (firstItemRow -1, itemCount 0), the upper bound is -1 and no row is an
            // entry.
            const bool entry = row >= grid_.firstItemRow && row < grid_.firstItemRow + grid_.itemCount;
            // Outside the entries, a row of labels alone holds the column titles, or with one
            // label heads the rows below it.
            if (!entry && std::none_of(cells.begin(), cells.end(), Bound)) {
                Headings(cells, section);
                continue;
            }
            RowTexts texts = Row(cells);
            texts.section = section;
            page.rows.push_back(std::move(texts));
        }
    }

private:
    RowTexts Row(std::vector<cmcCellObj>& cells)
    {
        RowTexts texts;
        if (cells.empty())
            return texts;
        // The first cell is the label whether or not it is bound.
        texts.label = Text(cells.front());
        for (std::size_t column = 1; column < cells.size(); ++column) {
            cmcCellObj& cell = cells[column];
            // Labels between values and unplaced cells give no value.
            if (!Bound(cell) || IsUnplacedCell(cell.cell))
                continue;
            ValueText value{Title(column), Text(cell), cell.category, cell.cell, cell.argument};
            // An unbound cell after a number is its unit; "OFF" has none.
            if (column + 1 < cells.size() && !Bound(cells[column + 1]) && !cells[column + 1].displayText.empty() &&
                IsNumber(value.text))
                value.text += ' ' + cells[column + 1].displayText;
            texts.values.push_back(std::move(value));
        }
        return texts;
    }

    void Headings(const std::vector<cmcCellObj>& cells, std::string& section)
    {
        const auto labelled = [](const cmcCellObj& cell) { return !cell.displayText.empty(); };
        // Two or more labels replace the titles, indexed by column including column 0. One label
        // becomes the section of the rows below. A row with no label changes nothing.
        const auto labels = std::count_if(cells.begin(), cells.end(), labelled);
        if (labels > 1) {
            titles_.clear();
            for (const cmcCellObj& cell : cells)
                titles_.push_back(cell.displayText);
        } else if (labels == 1) {
            section = std::find_if(cells.begin(), cells.end(), labelled)->displayText;
        }
    }

    std::string Title(std::size_t column) const
    {
        // Columns past the titles, or on pages without titles, get an empty title.
        return column < titles_.size() ? titles_[column] : std::string();
    }

    std::string Text(cmcCellObj& cell) const
    {
        if (!Bound(cell))
            return cell.displayText;
        cmcCellCapsule capsule;
        capsule.cell = &cell;
        // The capsule carries the grid's bank, so the handler sees which bank the row belongs to.
        capsule.bank = grid_.bank;
        HandleCell(nullptr, capsule, 0);
        return Trimmed(capsule.text);
    }

    PageGrid& grid_;
    std::vector<std::string> titles_;
};

} // namespace

PageTexts PageTextReader::Read(const TreePage& page)
{
    // The grid is counted with the reader's image and model type, the same ones the cell scope
    // uses.
    PageGrid grid = ReadPageGrid(Globals::Lang(), page.descriptor, image_.Data(), modelType_);
    PageTexts texts;
    texts.key = PageKey(page.descriptor);
    texts.page = page;
    RowReader(grid).Rows(texts);
    return texts;
}

std::vector<PageTexts> PageTextReader::ReadAll()
{
    std::vector<PageTexts> pages;
    for (const TreePage& page : Pages())
        pages.push_back(Read(page));
    return pages;
}
