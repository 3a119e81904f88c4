#pragma once
// The channels of an image as a table for spreadsheets: a row per channel in use, with its bank
// number (from 1), its bank's name and its slot in the bank (from 1), then one column per
// channel cell of the variant's bank page holding the value as the cell shows it. The header
// row holds the column keys (ChannelColumnKeys.h).
#include <string>
#include <vector>

#include "core/CsvText.h"
#include "model/MemoryMap.h"

class cmcEeprom;

// Channel indexes of the whole channel list, from 0.
struct ChannelSpan {
    int first = 0;
    int count = MemMap::ChannelSlots;

    bool Holds(int index) const { return index >= first && index < first + count; }
};

// Header and rows of the channels in use within `span`; texts in Windows-1252 as the cells give
// them. Reads the pages from Globals::Lang().
std::vector<CsvRecord> ChannelTable(const cmcEeprom& image, int modelType, ChannelSpan span = {});

// The table as a spreadsheet file: UTF-8, CRLF, fields quoted where needed.
std::string ChannelCsv(const cmcEeprom& image, int modelType, char delimiter);

// The bank's 8-character name without the blanks and NULs that fill it.
std::string BankName(const cmcEeprom& image, int bank);
