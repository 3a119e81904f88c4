/*
 * Reads a page's cells without widgets. GridReader parses the descriptor and finds the page's item
 * loop (a bank's channels or the aliases in use). It then counts rows with a SheetRowPlan and
 * fills each counted row by parsing its cell line. Counting must come first: the row groups (model
 * filters, common-page filters, the item loop) decide which lines become rows and which repeat.
 * The counters are shared by both passes, so the loop start set while filling carries on from what
 * counting left.
 */
#include "core/PageGrid.h"

#include <string_view>

#include "cells/SheetCellLines.h"
#include "model/BankQueries.h"
#include "model/MemoryMap.h"
#include "model/ModelType.h"
#include "overlay/cmcGTex.h"
#include "sheets/CommonRowFilters.h"
#include "sheets/SheetDescriptor.h"
#include "sheets/SheetRowPlan.h"

namespace {

// The row group name that opens the item loop among a sheet's cell lines.
constexpr std::string_view ItemLoopGroup = "LoopFrom";
// A list page whose descriptor argument starts with this is the alias list.
constexpr char AliasListMark = 'M';

// The item loop of a bank page (its channels) or of the alias list (the aliases in use).
struct ItemLoop {
    bool present = false;
    int first = 0;
    int count = 0;
};

ItemLoop ItemLoopOf(const SheetDescriptor& page, SheetKind kind, const std::uint8_t* image, int& bank)
{
    if (kind == SheetKind::ChannelBank) {
        // Without a bank in the descriptor the page reads bank 0; the loop spans that bank's
        // channels from its first one.
        bank = page.bank.value_or(0);
        return {true, BankFirst(image, bank), BankSize(image, bank)};
    }
    // The alias loop always starts at alias 0.
    if (kind == SheetKind::List && page.argument.starts_with(AliasListMark))
        return {true, 0, AliasCount(image)};
    return {};
}

class GridReader {
public:
    GridReader(cmcGTex& store, const std::string& descriptor, const std::uint8_t* image, int modelType)
        : store_(store), page_(ParseSheetDescriptor(descriptor)), kind_(SheetKindOf(page_)), image_(image),
          variant_(static_cast<int>(ModelOf(modelType)))
    {
        // The basic cell lives behind a pointer, so its address survives the move of the grid out
        // of Read; every parsed cell points its model at it.
        grid_.basic = std::make_unique<cmcCellObj>();
        loop_ = ItemLoopOf(page_, kind_, image, grid_.bank);
    }

    PageGrid Read()
    {
        // The basic cell's own line is parsed before any row that uses it as a model.
        grid_.basic->ParseNext(store_.Line(page_.name + "_BasicCell", 0), nullptr, nullptr);
        const std::vector<std::string> lines = ReadCellLines(store_, page_.name);
        CountRows(lines);
        FillRows(lines);
        return std::move(grid_);
    }

private:
    void CountRows(const std::vector<std::string>& lines)
    {
        plan_.selectSwitches = !loop_.present;
        plan_.Count(lines, [this](std::string_view group) { RowGroup(group); },
                    [this](std::string_view line) { return CountLineCells(line, &counters_, grid_.basic.get()); });
    }

    void RowGroup(std::string_view group)
    {
        // On a loop page the loop group is taken before any filter, so filters never see it.
        if (loop_.present && group == ItemLoopGroup) {
            StartItemLoop();
            return;
        }
        if (kind_ == SheetKind::Common) {
            // Common pages filter on the model variant and the image's option flags byte. A result
            // of 0 keeps what follows, and any other value is the count handed to SkipUnless.
            const RadioConditions conditions{variant_, false, false, image_[MemMap::OptionFlags]};
            if (const auto skip = CommonFilterSkip(group, conditions)) {
                plan_.SkipUnless(*skip == 0, *skip);
                return;
            }
        }
        plan_.ApplyBaseGroup(group, {variant_, false});
    }

    // An empty list has no row at all: the loop's line is skipped.
    void StartItemLoop()
    {
        // The rows counted so far give the index the first item row will get; with three rows
        // planned before the loop, it is 3.
        grid_.firstItemRow = plan_.Rows();
        grid_.itemCount = loop_.count;
        // Otherwise the loop's line is opened count times; a bank of 5 channels yields five rows
        // from one line.
        if (loop_.count == 0)
            plan_.SkipUnless(false, 1);
        else
            plan_.OpenLoop(loop_.count);
    }

    void FillRows(const std::vector<std::string>& lines)
    {
        for (int row = 0; row < plan_.Rows(); ++row) {
            const int line = plan_.rows[static_cast<std::size_t>(row)].line;
            // A row from the same line as the row before is a loop repeat and is copied rather
            // than parsed.
            if (row > 0 && line == plan_.rows[static_cast<std::size_t>(row) - 1].line) {
                RepeatRow();
                continue;
            }
            // At the first item row, the first counter starts at the loop's first item (channel 40
            // for a bank starting there).
            if (row == grid_.firstItemRow)
                counters_[0] = loop_.first;
            std::vector<cmcCellObj>& cells = grid_.rows.emplace_back();
            ParseCellRow(lines[static_cast<std::size_t>(line)], &counters_, grid_.basic.get(),
                         [&](std::int32_t column) -> cmcCellObj& {
                             // A row grows as columns arrive; columns skipped in between are
                             // default-constructed.
                             cells.resize(static_cast<std::size_t>(column) + 1);
                             cells.back().model = grid_.basic.get();
                             cells.back().Reset();
                             return cells.back();
                         });
        }
    }

    // A loop's copy of the row before counts the argument on.
    void RepeatRow()
    {
        // Copying the previous row and adding one to each argument turns channel 40's row into
        // channel 41's.
        std::vector<cmcCellObj> cells = grid_.rows.back();
        for (cmcCellObj& cell : cells)
            ++cell.argument;
        grid_.rows.push_back(std::move(cells));
    }

    cmcGTex& store_;
    SheetDescriptor page_;
    SheetKind kind_;
    const std::uint8_t* image_;
    int variant_;
    ItemLoop loop_;
    SheetRowPlan plan_;
    CellCounters counters_{};
    PageGrid grid_;
};

} // namespace

PageGrid ReadPageGrid(cmcGTex& store, const std::string& descriptor, const std::uint8_t* image, int modelType)
{
    return GridReader(store, descriptor, image, modelType).Read();
}
