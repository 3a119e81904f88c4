/*
 * Gives a window-free table view of bank channels through the same cells the bank page uses. The
 * constructor collects the bank pages from the tree. It lays out the lowest bank's page on a copy
 * of the image and keeps each placed cell of the channel row that has a channel column key. Text
 * and Type run a column's cell through HandleCell with the channel index as its argument and the
 * bank in the capsule. valueTexts_ is declared before scope_, so it exists when scope_ is built
 * with a reference to it.
 */
#include "core/BankChannelCells.h"

#include "base/Globals.h"
#include "core/ChannelColumnKeys.h"
#include "core/TreePages.h"
#include "model/BankQueries.h"
#include "model/HandleCell.h"
#include "model/UnplacedCells.h"
#include "model/cmcCellCapsule.h"
#include "model/cmcEeprom.h"
#include "sheets/SheetDescriptor.h"

namespace {

// Passed to HandleCell only when the capsule carries input.
constexpr int Notify = 1;  // a typed value is an action

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    // Only spaces are trimmed, so "  12.5 " becomes "12.5".
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::map<int, std::string> BankPages(const cmcEeprom& image, int modelType)
{
    std::map<int, std::string> pages;
    for (const TreePage& page : TreePages(Globals::Lang(), image.Data(), modelType)) {
        // Pages without a bank are skipped. For a bank that appears twice, emplace keeps the first
        // descriptor.
        if (const auto bank = ParseSheetDescriptor(page.descriptor).bank)
            pages.emplace(*bank, page.descriptor);
    }
    return pages;
}

// The grid of a bank page whose bank holds one channel at least, so that its channel row is
// laid out even when the bank is empty.
PageGrid ChannelRowGrid(const cmcEeprom& image, int modelType, int bank, const std::string& descriptor)
{
    cmcEeprom scratch;
    scratch.Assign(image);
    // Only the scratch copy gets the bank size of 1. The caller's image is left unchanged.
    if (BankSize(scratch.Data(), bank) == 0)
        SetBankSize(scratch.Data(), bank, 1);
    return ReadPageGrid(Globals::Lang(), descriptor, scratch.Data(), modelType);
}

} // namespace

BankChannelCells::BankChannelCells(cmcEeprom& image, int modelType)
    : scope_(image, modelType, valueTexts_), pages_(BankPages(image, modelType))
{
    if (pages_.empty())
        return;
    // The map is ordered by bank, so the lowest bank's page serves as the layout for all banks.
    grid_ = ChannelRowGrid(image, modelType, pages_.begin()->first, pages_.begin()->second);
    // A grid without an item row leaves no columns.
    if (grid_.firstItemRow < 0)
        return;
    const auto& titles = grid_.rows.front();
    const auto& cells = grid_.rows[static_cast<std::size_t>(grid_.firstItemRow)];
    // Column 0 is skipped, since the channel number column is not one of the value columns.
    for (std::size_t column = 1; column < cells.size(); ++column) {
        const cmcCellObj& cell = cells[column];
        if (cell.cell == CellNone || IsUnplacedCell(cell.cell))
            continue;
        const std::optional<std::string> key = ChannelColumnKey(cell.cell);
        if (!key)
            continue;
        // Titles come from the first row, and a column beyond it gets an empty title.
        const std::string title = column < titles.size() ? titles[column].displayText : std::string();
        columns_.push_back({*key, title, cell});
    }
}

std::vector<int> BankChannelCells::Banks() const
{
    std::vector<int> banks;
    for (const auto& page : pages_)
        banks.push_back(page.first);
    return banks;
}

std::int32_t BankChannelCells::Handle(std::size_t column, int bank, int index, cmcCellCapsule& capsule)
{
    // The cell is copied, so setting its argument never changes the stored column.
    cmcCellObj cell = columns_[column].cell;
    cell.argument = index;
    capsule.cell = &cell;
    capsule.bank = bank;
    const std::int32_t result = HandleCell(nullptr, capsule, capsule.inputKind == CellInput::None ? 0 : Notify);
    // capsule.cell points at the local copy, which ends with this call, so the pointer is cleared
    // before the capsule goes back to the caller.
    capsule.cell = nullptr;
    return result;
}

std::string BankChannelCells::Text(std::size_t column, int bank, int index)
{
    cmcCellCapsule capsule;
    Handle(column, bank, index, capsule);
    // The handler fills capsule.text.
    return Trimmed(capsule.text);
}

void BankChannelCells::Type(std::size_t column, int bank, int index, const std::string& text)
{
    cmcCellCapsule capsule;
    capsule.inputKind = CellInput::Typed;
    capsule.input = text;
    Handle(column, bank, index, capsule);
}
