#pragma once
// The cells a page shows, read without widgets: the rows of its "_Cells" entry as its sheet
// counts them for an image and a model type (model filters, the common pages' filters, loops,
// the channels of a bank and the aliases in use), every cell parsed with its argument. The
// rows a sheet adds only on screen (the blank row for a new item) and only on paper are left
// out: a comparison reads what the image holds.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cells/cmcCellObj.h"

class cmcGTex;

struct PageGrid {
    std::unique_ptr<cmcCellObj> basic;  // the model of every cell, kept at one address
    std::vector<std::vector<cmcCellObj>> rows;
    int bank = 0;                       // a bank page's bank, which its channel rows belong to
    int firstItemRow = -1;              // first row of the item loop (channels, aliases); -1: none
    int itemCount = 0;
};

PageGrid ReadPageGrid(cmcGTex& store, const std::string& descriptor, const std::uint8_t* image, int modelType);
