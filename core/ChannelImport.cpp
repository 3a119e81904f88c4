/*
 * Works a channel table into a copy of the document's current image. ImportWork reads the header
 * into one field per page column and places each data row at a bank and slot as the ImportTarget
 * asks. It then resizes banks through QuietRecords, types each row's values into the page cells
 * and checks what every cell took. Problems are gathered rather than stopping at the first; an
 * error stops the later stages and makes ApplyChannelImport refuse, while a warning does not.
 */
#include "core/ChannelImport.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>

#include "base/FieldText.h"
#include "base/Globals.h"
#include "core/BankChannelCells.h"
#include "core/ChannelColumnKeys.h"
#include "model/BankQueries.h"
#include "model/BankResize.h"
#include "model/ImagePacking.h"
#include "model/ListValue.h"
#include "model/MemoryMap.h"
#include "model/RecordKinds.h"
#include "model/RecordService.h"
#include "model/SameAsReceive.h"
#include "model/datCh.h"
#include "model/datClipCh.h"
#include "overlay/cmcGTex.h"
#include "platform/Cp1252Codes.h"

namespace {

// Lines of ChannelImportReasons.
enum class Reason {
    // The numbers are line indexes into ChannelImportReasons, so this order must match the
    // overlay's lines.
    UnknownColumn = 0,
    ColumnTwice = 1,
    NoBankColumn = 2,
    NoSuchBank = 3,
    NoSlot = 4,
    SlotTwice = 5,
    BankFull = 6,
    NotTaken = 7,
    Unreadable = 8,
    PoolFull = 9,
};

// Lines of ChannelImportWords.
enum class Word { CellProblem = 0, RowProblem = 1, ToApply = 2, NothingApplied = 3 };

// Problem rows count the header as 1, so record index r is reported as r + 1, and row 0 stands for
// the whole table; NoField marks a column the header does not give.
constexpr int HeaderRow = 1;
constexpr int WholeTable = 0;
constexpr int NoField = -1;
// Column keys of a transmit value and of the receive value it may be shown as.
constexpr char TransmitPrefix[] = "tx_";
constexpr char ReceivePrefix[] = "rx_";

std::string ReasonText(Reason reason)
{
    return Globals::Lang().Line(ChannelImportReasons, static_cast<int>(reason));
}

// Numbers compare by value ("446.1" is "446.100000"), other texts as list labels do.
std::optional<double> Decimal(const std::string& text)
{
    // Only digits, points and minus signs pass, and strtod must use the whole text. "1.2.3" stops
    // after "1.2" and "-" uses nothing, so neither is a number; "1e3" fails the character test.
    const std::string trimmed = NormalizedLabel(text);
    if (trimmed.empty() || trimmed.find_first_not_of("0123456789.-") != std::string::npos)
        return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(trimmed.c_str(), &end);
    return end == trimmed.c_str() + trimmed.size() ? std::optional<double>(value) : std::nullopt;
}

bool SameValue(const std::string& shown, const std::string& typed)
{
    const std::optional<double> a = Decimal(shown);
    const std::optional<double> b = Decimal(typed);
    return a && b ? *a == *b : NormalizedLabel(shown) == NormalizedLabel(typed);
}

// A value the cell neither shows afterwards nor changes anything for was not taken, nor was a
// number the cell put in its range or raster.
bool Taken(const std::string& before, const std::string& after, const std::string& typed)
{
    // A value counts as taken when the cell now shows it, or when the cell changed and the two are
    // not both numbers. Typing "900.0" into a cell that went from "446.0" to "470.0" is not taken:
    // both are numbers and they differ.
    return SameValue(after, typed) || (after != before && !(Decimal(after) && Decimal(typed)));
}

// Column keys are lower case; a spreadsheet may have changed that.
std::string Key(const std::string& field)
{
    std::string key = NormalizedLabel(field);
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

std::optional<int> Number(const std::string& text, int first, int last)
{
    const std::string digits = NormalizedLabel(text);
    // At most three digits keeps stoi from overflowing; the range is inclusive, and "007" reads as
    // 7.
    if (digits.empty() || digits.size() > 3 || !std::all_of(digits.begin(), digits.end(), ::isdigit))
        return std::nullopt;
    const int n = std::stoi(digits);
    return n >= first && n <= last ? std::optional<int>(n) : std::nullopt;
}

// Banks grow through the bank operations; nobody is asked, and a refusal is remembered.
class QuietRecords final : public RecordService {
public:
    explicit QuietRecords(cmcEeprom& blank) : blank_(blank) {}

    datClipCh& Clipboard() override { return clipboard_; }
    cmcEeprom& BlankImage() override { return blank_; }
    bool BankOperations() override { return true; }
    // Every question the bank operations ask is answered no and every message is dropped, so a
    // resize never waits for a person.
    bool Confirm(const std::string&) override { return false; }
    bool ConfirmRows(const std::string&, const std::string&) override { return false; }
    void ShowError(const std::string&) override {}
    void ShowNotice(const std::string&) override {}
    void EntriesCopied(std::uint32_t, int, int) override {}
    bool PasteFromOutside(std::uint32_t, int) override { return false; }
    bool HoldsOutsideEntries(std::uint32_t) override { return false; }

private:
    cmcEeprom& blank_;
    datClipCh clipboard_;
};

struct Placement {
    int row;     // index into the table's records
    int bank;
    int slot;    // from 0
};

class ImportWork {
public:
    ImportWork(const DocumentImages& document, const CsvTable& table, ImportTarget target)
        : table_(table), target_(target), modelType_(document.modelType)
    {
        // The plan's image takes the document's current image and blank_ takes the defaults; the
        // document itself is only read.
        result_.image->Assign(document.current);
        blank_.Assign(document.defaults);
    }

    ChannelImport Run()
    {
        // A table that could not be read gives one error at its fault line, and nothing else is
        // tried.
        if (table_.faultLine) {
            Problem(static_cast<int>(*table_.faultLine), {}, {}, Reason::Unreadable);
            return std::move(result_);
        }
        BankChannelCells cells(*result_.image, modelType_);
        cells_ = &cells;
        const std::vector<int> banks = cells.Banks();
        banks_ = std::set<int>(banks.begin(), banks.end());
        // An empty table places nothing and is no error. A header error stops before placing, and
        // placing errors stop before filling.
        if (!table_.records.empty() && ReadHeader()) {
            const std::vector<Placement> placed = Place();
            if (!result_.HasErrors())
                Fill(placed);
        }
        cells_ = nullptr;
        // Packing runs only on an import without errors; a true result from Pack is reported as
        // PoolFull for the whole table.
        if (!result_.HasErrors() && Pack(*result_.image, modelType_))
            Problem(WholeTable, {}, {}, Reason::PoolFull);
        return std::move(result_);
    }

private:
    void Problem(int row, const std::string& column, const std::string& value, Reason reason, bool error = true)
    {
        result_.problems.push_back({row, column, value, ReasonText(reason), error});
    }

    std::string Field(int row, int field) const
    {
        const CsvRecord& record = table_.records[static_cast<std::size_t>(row)];
        // Rows shorter than the header and absent columns (NoField) give an empty text; fields are
        // converted from UTF-8 to Windows-1252 here.
        return field >= 0 && field < static_cast<int>(record.size()) ? Utf8ToCp1252(record[static_cast<std::size_t>(field)])
                                                                      : std::string();
    }

    // Fields to columns; false when the table cannot be placed at all.
    bool ReadHeader()
    {
        const CsvRecord& header = table_.records.front();
        columnFields_.assign(cells_->Columns().size(), NoField);
        std::set<std::string> seen;
        for (int field = 0; field < static_cast<int>(header.size()); ++field) {
            const std::string key = Key(header[static_cast<std::size_t>(field)]);
            // A key seen before is only a warning and its later field is ignored, so a second
            // "bank" column does not replace the first.
            if (!seen.insert(key).second) {
                Problem(HeaderRow, key, {}, Reason::ColumnTwice, false);
            } else if (key == BankKey) {
                bankField_ = field;
            } else if (key == SlotKey) {
                slotField_ = field;
            } else if (key != BankNameKey && !TakeColumn(key, field)) {
                Problem(HeaderRow, Utf8ToCp1252(header[static_cast<std::size_t>(field)]), {}, Reason::UnknownColumn, false);
            }
        }
        if (bankField_ == NoField && target_.placement != ImportPlacement::AtSlot) {
            Problem(HeaderRow, BankKey, {}, Reason::NoBankColumn);
            return false;
        }
        return true;
    }

    bool TakeColumn(const std::string& key, int field)
    {
        const auto& columns = cells_->Columns();
        for (std::size_t column = 0; column < columns.size(); ++column)
            if (columns[column].key == key && columnFields_[column] == NoField) {
                columnFields_[column] = field;
                return true;
            }
        return false;
    }

    std::vector<Placement> Place()
    {
        std::vector<Placement> placed;
        std::map<int, int> nextSlot;
        // For AddToBanks each bank's counter starts after its last channel in use. Otherwise the
        // counters come from operator[] and start at 0, numbering rows without a slot column 0, 1,
        // 2 in table order.
        if (target_.placement == ImportPlacement::AddToBanks)
            for (const int bank : banks_)
                nextSlot[bank] = LastUsedSlot(bank) + 1;
        const int rows = static_cast<int>(table_.records.size());
        // Records start at 1 to skip the header. Faulty rows are reported and skipped, so that all
        // problems come out in one run.
        for (int row = 1; row < rows; ++row) {
            if (target_.placement == ImportPlacement::AtSlot) {
                // AtSlot puts record r at target_.slot + r - 1 with no range check here; Fill
                // finds a slot past the bank's end.
                placed.push_back({row, target_.bank, target_.slot + row - 1});
                continue;
            }
            const std::string bankText = Field(row, bankField_);
            const std::optional<int> bank = Number(bankText, 1, MemMap::Banks);
            // The table's bank is counted from 1 and must name a bank the page has; banks_ holds
            // banks counted from 0.
            if (!bank || !banks_.contains(*bank - 1)) {
                Problem(row + 1, BankKey, bankText, Reason::NoSuchBank);
                continue;
            }
            const std::string slotText = Field(row, slotField_);
            const std::optional<int> slot = Number(slotText, 1, MemMap::ChannelSlots);
            // A slot column with an empty or bad value is an error; without the column, the bank's
            // counter gives the slot.
            if (slotField_ != NoField && !slot) {
                Problem(row + 1, SlotKey, slotText, Reason::NoSlot);
                continue;
            }
            placed.push_back({row, *bank - 1, slot ? *slot - 1 : nextSlot[*bank - 1]++});
        }
        if (target_.placement == ImportPlacement::AddToBanks)
            return Appended(placed, nextSlot);
        RefuseTwice(placed);
        return placed;
    }

    // Each bank's rows in the order of their slots, from the bank's first free slot on.
    static std::vector<Placement> Appended(std::vector<Placement> placed, std::map<int, int> next)
    {
        // The sort is stable, so rows with equal bank and slot keep their table order. With last
        // used slot 9, table slots 5 and 2 of that bank become 11 and 10.
        std::stable_sort(placed.begin(), placed.end(),
                         [](const Placement& a, const Placement& b) { return std::pair(a.bank, a.slot) < std::pair(b.bank, b.slot); });
        for (Placement& p : placed)
            p.slot = next[p.bank]++;
        return placed;
    }

    void RefuseTwice(const std::vector<Placement>& placed)
    {
        std::set<std::pair<int, int>> taken;
        for (const Placement& p : placed)
            if (!taken.insert({p.bank, p.slot}).second)
                Problem(p.row + 1, SlotKey, Field(p.row, slotField_), Reason::SlotTwice);
    }

    int LastUsedSlot(int bank) const
    {
        const std::uint8_t* image = result_.image->Data();
        const int first = BankFirst(image, bank);
        // Scans from the bank's end; an empty bank gives -1, so appending starts at slot 0.
        for (int slot = BankSize(image, bank); slot-- > 0;)
            if (ChannelInUse(image, first + slot))
                return slot;
        return -1;
    }

    // The slot takes the blank image's entry, out of use, as a channel deleted from the page.
    void Clear(int index)
    {
        const std::uint32_t kind = ChannelKindOfModel(modelType_);
        datClipCh entry;
        // The blank entry is written with the slot's marks kept, then the channel is stored as not
        // in use.
        entry.Take(blank_.Data(), kind, index, 1);
        entry.PutAllKeepMarks(result_.image->Data(), kind, index, 1);
        datCh channel(result_.image->Data());
        channel.LoadRecord(kind, index);
        channel.inUse = false;
        channel.StoreRecord();
    }

    // Banks change size first, so that the slots are where they stay. A slot that holds a
    // channel keeps its values where the table has no column or an empty value; replacing all
    // clears every slot the table does not fill.
    void Fill(const std::vector<Placement>& placed)
    {
        std::uint8_t* image = result_.image->Data();
        std::map<int, int> needed;
        // needed is the highest slot each bank must have, plus one: rows on slots 3 and 7 of a
        // bank need size 8.
        for (const Placement& p : placed)
            needed[p.bank] = std::max(needed[p.bank], p.slot + 1);
        std::set<int> filled;
        // filled holds whole-list indexes of placed slots that exist before any resize. It is used
        // only for clearing, which also happens before resizing, while those indexes still match.
        for (const Placement& p : placed)
            if (p.slot < BankSize(image, p.bank))
                filled.insert(BankFirst(image, p.bank) + p.slot);
        if (target_.placement == ImportPlacement::ReplaceAll)
            for (const int bank : banks_)
                for (int slot = 0; slot < BankSize(image, bank); ++slot)
                    if (!filled.contains(BankFirst(image, bank) + slot))
                        Clear(BankFirst(image, bank) + slot);
        QuietRecords records(blank_);
        // When the banks' growth exceeds what the channel list has left, replacing all first
        // shrinks every bank to what it needs; a bank with no rows gets size 0 through operator[].
        if (target_.placement == ImportPlacement::ReplaceAll && Growth(needed) > MemMap::ChannelSlots - TotalChannels(image))
            for (const int bank : banks_)
                if (BankSize(image, bank) > needed[bank])
                    ResizeBank(records, *result_.image, modelType_, bank, needed[bank]);
        for (const auto& [bank, size] : needed)
            if (size > BankSize(image, bank))
                ResizeBank(records, *result_.image, modelType_, bank, size);
        for (const Placement& p : placed) {
            if (p.slot >= BankSize(image, p.bank)) {
                Problem(p.row + 1, BankKey, std::to_string(p.bank + 1), Reason::BankFull);
                continue;
            }
            const int index = BankFirst(image, p.bank) + p.slot;
            // Clearing a free slot first means its row is typed onto blank values, not onto
            // whatever the unused entry held.
            if (!ChannelInUse(image, index))
                Clear(index);
            TypeRow(p, index);
            ++result_.channels;
            result_.rows.push_back({p.row + 1, p.bank, p.slot});
        }
    }

    // Slots the banks must gain. Replacing all makes room from the banks' cleared slots when the
    // free slots do not hold them; otherwise the banks keep their sizes.
    int Growth(const std::map<int, int>& needed) const
    {
        // Sums each bank's shortfall: needing 12 slots where the bank has 10 adds 2.
        int growth = 0;
        for (const auto& [bank, size] : needed)
            growth += std::max(0, size - BankSize(result_.image->Data(), bank));
        return growth;
    }

    // The cell's text to compare with `typed`; a transmit value shown as the receive one's is
    // that value, unless typed as the cell shows it: a table that repeats the receive frequency
    // or tone holds what the channel holds.
    std::string ShownValue(std::size_t column, int bank, int index, const std::string& typed) const
    {
        const std::string shown = cells_->Text(column, bank, index);
        const std::string& key = cells_->Columns()[column].key;
        // For example, tx_freq shows SameAsReceiveText and "446.1" is typed: the comparison then
        // uses the rx_freq cell's text. Without a matching rx_ column, the shown text is used.
        const bool follows = shown == SameAsReceiveText && NormalizedLabel(typed) != SameAsReceiveText;
        if (!follows || !key.starts_with(TransmitPrefix))
            return shown;
        const std::string receive = ReceivePrefix + key.substr(std::string_view(TransmitPrefix).size());
        const auto& columns = cells_->Columns();
        const auto found = std::find_if(columns.begin(), columns.end(), [&](const auto& c) { return c.key == receive; });
        return found == columns.end() ? shown
                                      : cells_->Text(static_cast<std::size_t>(found - columns.begin()), bank, index);
    }

    // Values typed left to right, as a person fills a row in; an empty value keeps the blank
    // channel's.
    void TypeRow(const Placement& p, int index)
    {
        for (std::size_t column = 0; column < columnFields_.size(); ++column) {
            const std::string value = Field(p.row, columnFields_[column]);
            if (columnFields_[column] == NoField || NormalizedLabel(value).empty())
                continue;
            const std::string before = ShownValue(column, p.bank, index, value);
            cells_->Type(column, p.bank, index, value);
            const std::string after = ShownValue(column, p.bank, index, value);
            // A value not taken is an error, so a single such value keeps the whole import from
            // applying.
            if (!Taken(before, after, value))
                Problem(p.row + 1, cells_->Columns()[column].key, value, Reason::NotTaken);
        }
    }

    const CsvTable& table_;
    ImportTarget target_;
    int modelType_;
    cmcEeprom blank_;
    ChannelImport result_;
    BankChannelCells* cells_ = nullptr;
    std::set<int> banks_;
    std::vector<int> columnFields_;  // per column of the cells, its field in the table
    int bankField_ = NoField;
    int slotField_ = NoField;
};

} // namespace

bool ChannelImport::HasErrors() const
{
    // Only problems marked as errors count; warnings such as unknown or repeated columns do not.
    return std::any_of(problems.begin(), problems.end(), [](const ImportProblem& p) { return p.error; });
}

ChannelImport PlanChannelImport(const DocumentImages& document, const CsvTable& table, ImportTarget target)
{
    return ImportWork(document, table, target).Run();
}

bool OverwritesChannels(const cmcEeprom& current, const ChannelImport& import)
{
    const std::uint8_t* image = current.Data();
    return std::any_of(import.rows.begin(), import.rows.end(), [image](const ImportedRow& row) {
        // Rows past the bank's present size land in slots the import adds, so they overwrite
        // nothing.
        return row.slot < BankSize(image, row.bank) && ChannelInUse(image, BankFirst(image, row.bank) + row.slot);
    });
}

bool ApplyChannelImport(DocumentImages& document, const ChannelImport& import)
{
    if (import.HasErrors())
        return false;
    document.current.Assign(*import.image);
    return true;
}

std::string ProblemLine(const ImportProblem& problem)
{
    // A problem with no column uses the row line. Every placeholder is filled either way, and an
    // empty column or value gives empty text.
    const Word word = problem.column.empty() ? Word::RowProblem : Word::CellProblem;
    std::string line = Globals::Lang().Line(ChannelImportWords, static_cast<int>(word));
    line = FillField(line, "%row%", std::to_string(problem.row));
    line = FillField(line, "%column%", problem.column);
    line = FillField(line, "%value%", problem.value);
    return FillField(line, "%reason%", problem.reason);
}

std::string ImportSummary(const ChannelImport& import)
{
    if (import.HasErrors())
        return Globals::Lang().Line(ChannelImportWords, static_cast<int>(Word::NothingApplied));
    return FillField(Globals::Lang().Line(ChannelImportWords, static_cast<int>(Word::ToApply)), "%count%",
                     std::to_string(import.channels));
}
