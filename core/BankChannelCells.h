#pragma once
// The channel cells of the variant's bank page, as its sheet lays them out, read and typed into
// through the cell handler on an image, without a window: what a channel table shows of a
// channel and how a value typed into it is taken are the cells' own.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cells/cmcFCache.h"
#include "core/ImageCellScope.h"
#include "core/PageGrid.h"

class cmcEeprom;

struct ChannelColumn {
    std::string key;     // ChannelColumnKey of the cell
    std::string title;   // the page's column title, in the language in use (Windows-1252)
    cmcCellObj cell;     // the row's cell, its argument to be set to the channel's index
};

class BankChannelCells {
public:
    // The cells see `image` while the object lives. Reads the pages from Globals::Lang().
    BankChannelCells(cmcEeprom& image, int modelType);

    // The banks the tree offers a page for, ascending (0 ... 7).
    std::vector<int> Banks() const;
    // The placed value columns of the bank page, left to right; the channel number column is
    // not one of them.
    const std::vector<ChannelColumn>& Columns() const { return columns_; }

    // What the cell of `column` shows for channel `index` of `bank`, without padding.
    std::string Text(std::size_t column, int bank, int index);
    // `text` typed into the cell, as the in-place editor hands it over.
    void Type(std::size_t column, int bank, int index, const std::string& text);

private:
    std::int32_t Handle(std::size_t column, int bank, int index, cmcCellCapsule& capsule);

    cmcFCache valueTexts_;
    ImageCellScope scope_;
    std::map<int, std::string> pages_;  // bank -> descriptor of its page
    PageGrid grid_;                     // holds the model every column's cell points at
    std::vector<ChannelColumn> columns_;
};
