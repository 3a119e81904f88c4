/*
 * Builds channel tables from an image. The header holds the bank, the bank name, the slot and each
 * page column's key, followed by one row per in-use channel of each bank, read through
 * BankChannelCells over a copy of the image. ChannelCsv converts every field to UTF-8 and writes
 * the rows as CSV.
 */
#include "core/ChannelTable.h"

#include <algorithm>

#include "core/BankChannelCells.h"
#include "core/ChannelColumnKeys.h"
#include "model/BankQueries.h"
#include "model/MemoryMap.h"
#include "model/cmcEeprom.h"
#include "platform/Cp1252Codes.h"

namespace {

// Two characters, blank and NUL. Taking std::size of the array keeps the NUL in the view, where a
// view built from a string literal would end before it.
constexpr char NameFill[] = {' ', '\0'};

CsvRecord Header(const BankChannelCells& cells)
{
    CsvRecord header = {BankKey, BankNameKey, SlotKey};
    for (const ChannelColumn& column : cells.Columns())
        header.push_back(column.key);
    return header;
}

} // namespace

std::string BankName(const cmcEeprom& image, int bank)
{
    const char* name = reinterpret_cast<const char*>(image.Data() + MemMap::BankNames + bank * MemMap::BankNameLength);
    std::string text(name, static_cast<std::size_t>(MemMap::BankNameLength));
    const std::size_t end = text.find_last_not_of(std::string_view(NameFill, std::size(NameFill)));
    // A name made only of fill gives npos and so an empty name; "AB" followed by six blanks gives
    // "AB".
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::vector<CsvRecord> ChannelTable(const cmcEeprom& image, int modelType, ChannelSpan span)
{
    cmcEeprom copy;
    copy.Assign(image);
    BankChannelCells cells(copy, modelType);
    std::vector<CsvRecord> records = {Header(cells)};
    for (const int bank : cells.Banks()) {
        const int first = BankFirst(copy.Data(), bank);
        for (int slot = 0; slot < BankSize(copy.Data(), bank); ++slot) {
            if (!span.Holds(first + slot) || !ChannelInUse(copy.Data(), first + slot))
                continue;
            // Bank and slot are written from 1; the import subtracts 1 again when it reads them.
            CsvRecord row = {std::to_string(bank + 1), BankName(copy, bank), std::to_string(slot + 1)};
            for (std::size_t column = 0; column < cells.Columns().size(); ++column)
                row.push_back(cells.Text(column, bank, first + slot));
            records.push_back(std::move(row));
        }
    }
    return records;
}

std::string ChannelCsv(const cmcEeprom& image, int modelType, char delimiter)
{
    std::vector<CsvRecord> records = ChannelTable(image, modelType);
    for (CsvRecord& record : records)
        std::transform(record.begin(), record.end(), record.begin(), [](const std::string& text) { return Cp1252ToUtf8(text); });
    return WriteCsv(records, delimiter);
}
