/*
 * Compares two images by the texts their pages show. Both images' pages are read and matched by
 * key; in each matched page the fixed rows are matched by section, label and occurrence, while the
 * list entries are aligned by content with a longest common subsequence. Pages only one image has
 * are listed by path. When both types give the same model, the differing bytes go to UnshownRanges
 * with a test that rereads a trial image's pages, and each range it returns becomes a hex row.
 */
#include "core/ImageComparison.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <span>

#include "base/Globals.h"
#include "cells/cmcFCache.h"
#include "core/PageTexts.h"
#include "core/UnshownBytes.h"
#include "model/ModelType.h"
#include "overlay/cmcGTex.h"

namespace {

// Picks the line of ComparisonWords that names the byte rows' page.
constexpr int BytesWord = 0; // the line of ComparisonWords
// Values an inserted or deleted entry is named by.
constexpr std::size_t SummaryValues = 3;
constexpr char SummarySeparator[] = ", ";
// Bytes a range row shows of each image; a longer range ends in "...".
constexpr int ShownBytes = 16;
constexpr char MoreBytes[] = " ...";
// The unit separator joins key parts, so "a" then "bc" and "ab" then "c" make different keys.
constexpr char KeySeparator = '\x1f';

using Rows = std::vector<DifferenceRow>;

// Fills the location from the page and row and the identity from one value; kind, before and after
// are left to the caller.
DifferenceRow RowOf(const PageTexts& page, const RowTexts& row, const ValueText& value)
{
    DifferenceRow difference;
    difference.page = page.page.path;
    difference.section = row.section;
    difference.row = row.label;
    difference.column = value.column;
    difference.descriptor = page.page.descriptor;
    difference.category = value.category;
    difference.cell = value.cell;
    difference.argument = value.argument;
    return difference;
}

// Values match by column title, the n-th of a title with the n-th.
std::string ValueKey(const ValueText& value, std::map<std::string, int>& seen)
{
    // The title's counter rises on each call, so the second "Name" of a row gets the key "Name",
    // separator, "1"; the map must be cleared between the two rows' passes.
    return value.column + KeySeparator + std::to_string(seen[value.column]++);
}

void CompareRow(const PageTexts& page, const RowTexts& before, const RowTexts& after, Rows& rows)
{
    std::map<std::string, const ValueText*> afterValues;
    std::map<std::string, int> seen;
    for (const ValueText& value : after.values)
        afterValues[ValueKey(value, seen)] = &value;
    // The before row counts its titles from zero again, as the after row did.
    seen.clear();
    for (const ValueText& value : before.values) {
        const auto match = afterValues.find(ValueKey(value, seen));
        // A value whose key the other row lacks, or whose text is unchanged, yields no row; a
        // changed one is located by the before row.
        if (match == afterValues.end() || match->second->text == value.text)
            continue;
        DifferenceRow difference = RowOf(page, before, value);
        difference.before = value.text;
        difference.after = match->second->text;
        rows.push_back(std::move(difference));
    }
}

// Names an entry by its first three non-empty texts joined by ", ": texts "", "12", "Home", "",
// "A", "B" give "12, Home, A".
std::string Summary(const RowTexts& row)
{
    std::string summary;
    std::size_t named = 0;
    for (const ValueText& value : row.values) {
        if (value.text.empty() || named == SummaryValues)
            continue;
        summary += (named++ ? SummarySeparator : "") + value.text;
    }
    return summary;
}

DifferenceRow EntryRow(const PageTexts& page, const RowTexts& row, DifferenceRow::Kind kind)
{
    // An entry without values takes cell and argument from an empty ValueText; the column is
    // cleared because the row stands for the whole entry.
    DifferenceRow difference = RowOf(page, row, row.values.empty() ? ValueText{} : row.values.front());
    difference.kind = kind;
    difference.column.clear();
    (kind == DifferenceRow::Kind::Inserted ? difference.after : difference.before) = Summary(row);
    return difference;
}

// Rows outside the entries match by section, label and their count so far.
void CompareFixedRows(const PageTexts& before, const PageTexts& after, Rows& rows)
{
    // Entry rows run from firstItem up to but not including firstItem + itemCount: firstItem 3 and
    // itemCount 2 make rows 3 and 4 entries.
    const auto isEntry = [](const PageTexts& page, std::size_t row) {
        return static_cast<int>(row) >= page.firstItem && static_cast<int>(row) < page.firstItem + page.itemCount;
    };
    std::map<std::string, const RowTexts*> afterRows;
    std::map<std::string, int> seen;
    // The key adds how often the section and label have come before, so a repeated label pairs
    // with its counterpart of the same rank.
    const auto key = [&](const RowTexts& row) {
        const std::string name = row.section + KeySeparator + row.label;
        return name + KeySeparator + std::to_string(seen[name]++);
    };
    for (std::size_t row = 0; row < after.rows.size(); ++row)
        if (!isEntry(after, row))
            afterRows[key(after.rows[row])] = &after.rows[row];
    // The before page counts occurrences from zero again, as the after page did.
    seen.clear();
    for (std::size_t row = 0; row < before.rows.size(); ++row) {
        if (isEntry(before, row))
            continue;
        // A fixed row only one page has gives no row.
        if (const auto match = afterRows.find(key(before.rows[row])); match != afterRows.end())
            CompareRow(before, before.rows[row], *match->second, rows);
    }
}

// The entries of a list, matched by their content over the columns both pages have, so that
// an entry inserted or deleted shifts no other. Between two matched entries, entries are
// paired in order as changed ones; those left over were inserted or deleted.
class EntryAlignment {
public:
    // Only columns that appear in entries of both pages become shared, so a column only one page
    // has does not make every entry differ.
    EntryAlignment(const PageTexts& before, const PageTexts& after) : before_(before), after_(after)
    {
        std::set<std::string> beforeColumns;
        for (const RowTexts& row : Entries(before))
            for (const ValueText& value : row.values)
                beforeColumns.insert(value.column);
        for (const RowTexts& row : Entries(after))
            for (const ValueText& value : row.values)
                if (beforeColumns.contains(value.column))
                    shared_.insert(value.column);
    }

    // Matched entries produce no row, since their shared columns already read the same; only the
    // stretches between matches are compared or reported.
    void Compare(Rows& rows)
    {
        const std::vector<std::string> a = Contents(before_);
        const std::vector<std::string> b = Contents(after_);
        // Longest common subsequence, read from the front.
        const std::size_t n = a.size();
        const std::size_t m = b.size();
        // Cell (i, j) holds the length of the longest common subsequence of a from i and b from j,
        // in a flat (n + 1) by (m + 1) table whose last row and column stay 0.
        std::vector<int> common((n + 1) * (m + 1), 0);
        const auto at = [&](std::size_t i, std::size_t j) -> int& { return common[i * (m + 1) + j]; };
        // Filled from the back so each cell's right and lower neighbours are ready; the unsigned
        // counters step down with i-- > 0.
        for (std::size_t i = n; i-- > 0;)
            for (std::size_t j = m; j-- > 0;)
                at(i, j) = a[i] == b[j] ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
        std::size_t i = 0;
        std::size_t j = 0;
        std::size_t gapA = 0;
        std::size_t gapB = 0;
        // An equal pair is taken as a match; otherwise the walk skips the side that keeps the
        // longer common run, skipping in a on a tie. With a = X, Y, Z and b = X, Z: X matches, Y
        // is skipped since at(2, 1) is 1 and at(1, 2) is 0, Z matches, and the gap between them
        // holds Y alone, reported deleted.
        while (i < n || j < m) {
            if (i < n && j < m && a[i] == b[j]) {
                // The stretch since the previous match is settled before gapA and gapB move past
                // this one.
                Gap(gapA, i, gapB, j, rows);
                gapA = ++i;
                gapB = ++j;
            } else if (j == m || (i < n && at(i + 1, j) >= at(i, j + 1))) {
                ++i;
            } else {
                ++j;
            }
        }
        // The stretch after the last match, or all entries when nothing matched, is settled here.
        Gap(gapA, n, gapB, m, rows);
    }

private:
    // The entries are the itemCount rows from firstItem; both must lie within the page's rows.
    static std::span<const RowTexts> Entries(const PageTexts& page)
    {
        return std::span(page.rows).subspan(static_cast<std::size_t>(page.firstItem),
                                            static_cast<std::size_t>(page.itemCount));
    }

    // Content is the column and text of each shared value in row order, so entries match only when
    // these agree exactly; entries with no shared value all have empty content and match one
    // another.
    std::vector<std::string> Contents(const PageTexts& page) const
    {
        std::vector<std::string> contents;
        for (const RowTexts& row : Entries(page)) {
            std::string content;
            for (const ValueText& value : row.values)
                if (shared_.contains(value.column))
                    content += value.column + KeySeparator + value.text + KeySeparator;
            contents.push_back(std::move(content));
        }
        return contents;
    }

    // The first min(toA - fromA, toB - fromB) entries of the two stretches pair up in order and
    // have their values compared; the rest of the longer stretch are deleted or inserted. Three
    // before and one after give one pair and two deletions.
    void Gap(std::size_t fromA, std::size_t toA, std::size_t fromB, std::size_t toB, Rows& rows) const
    {
        const std::span<const RowTexts> a = Entries(before_);
        const std::span<const RowTexts> b = Entries(after_);
        const std::size_t paired = std::min(toA - fromA, toB - fromB);
        for (std::size_t k = 0; k < paired; ++k)
            CompareRow(before_, a[fromA + k], b[fromB + k], rows);
        for (std::size_t k = fromA + paired; k < toA; ++k)
            rows.push_back(EntryRow(before_, a[k], DifferenceRow::Kind::Deleted));
        for (std::size_t k = fromB + paired; k < toB; ++k) {
            // Named where the first image's page would hold it.
            DifferenceRow inserted = EntryRow(after_, b[k], DifferenceRow::Kind::Inserted);
            // The inserted entry takes the before page's path and descriptor, so it lists under
            // the first image's page.
            inserted.page = before_.page.path;
            inserted.descriptor = before_.page.descriptor;
            rows.push_back(std::move(inserted));
        }
    }

    const PageTexts& before_;
    const PageTexts& after_;
    std::set<std::string> shared_;
};

// Shows at most ShownBytes bytes from range.first as two-digit hex separated by spaces.
std::string HexBytes(const cmcEeprom& image, ByteRange range)
{
    std::string text;
    for (int address = range.first; address <= range.last && address < range.first + ShownBytes; ++address) {
        // Four characters fit a space, two hex digits and the terminator.
        char byte[4];
        std::snprintf(byte, sizeof byte, "%s%02X", text.empty() ? "" : " ", image.Data()[address]);
        text += byte;
    }
    // Ranges are inclusive, so last - first >= ShownBytes means more bytes than shown: 0x10 to
    // 0x2F is 32 bytes and ends in " ...", 0x10 to 0x1F is 16 and does not.
    return range.last - range.first >= ShownBytes ? text + MoreBytes : text;
}

DifferenceRow BytesRow(const cmcEeprom& first, const cmcEeprom& second, ByteRange range)
{
    char addresses[16];
    // One byte prints as "01A0", a longer range as "01A0-01AF".
    if (range.first == range.last)
        std::snprintf(addresses, sizeof addresses, "%04X", static_cast<unsigned>(range.first));
    else
        std::snprintf(addresses, sizeof addresses, "%04X-%04X", static_cast<unsigned>(range.first),
                      static_cast<unsigned>(range.last));
    DifferenceRow row;
    row.kind = DifferenceRow::Kind::Bytes;
    // Byte rows carry no section, column or descriptor.
    row.page = Globals::Lang().Line(ComparisonWords, BytesWord);
    row.row = addresses;
    row.before = HexBytes(first, range);
    row.after = HexBytes(second, range);
    return row;
}

// Whether the pages of an image read otherwise than `pages`, stopping at the first difference.
// The pages are read in `order`: a byte that shows at all mostly shows where the images differ.
bool PagesDiffer(PageTextReader& reader, const std::vector<PageTexts>& pages, const std::vector<std::size_t>& order)
{
    // A different page count, descriptor or path counts as a difference before any page is read.
    const std::vector<TreePage> tree = reader.Pages();
    if (tree.size() != pages.size())
        return true;
    for (std::size_t n = 0; n < tree.size(); ++n)
        if (tree[n].descriptor != pages[n].page.descriptor || tree[n].path != pages[n].page.path)
            return true;
    // any_of stops at the first page whose rows differ, so likely pages placed first save rereads.
    return std::any_of(order.begin(), order.end(), [&](std::size_t n) { return reader.Read(tree[n]).rows != pages[n].rows; });
}

// The pages with differences first, those with the fewest cells first.
std::vector<std::size_t> TrialOrder(const std::vector<PageTexts>& pages, const Rows& rows)
{
    // Byte rows are not yet among `rows` here, so only text differences mark a page.
    std::set<std::string> changed;
    for (const DifferenceRow& row : rows)
        changed.insert(row.descriptor);
    std::vector<std::size_t> order(pages.size());
    for (std::size_t n = 0; n < order.size(); ++n)
        order[n] = n;
    const auto cells = [&](std::size_t n) {
        std::size_t count = 0;
        for (const RowTexts& row : pages[n].rows)
            count += row.values.size();
        return count;
    };
    // The pair sorts false before true, so pages with differences come first, then fewer cells;
    // stable_sort keeps page order on ties.
    const auto rank = [&](std::size_t n) { return std::pair(!changed.contains(pages[n].page.descriptor), cells(n)); };
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return rank(a) < rank(b); });
    return order;
}

class Comparison {
public:
    Comparison(const ComparedImage& first, const ComparedImage& second) : first_(first), second_(second) {}

    ImageComparison Run()
    {
        ImageComparison result;
        // The models agree when ModelOf gives the same value for both types.
        result.sameModel = ModelOf(first_.modelType) == ModelOf(second_.modelType);
        // Both readers share valueTexts_, the comparison's only cache.
        const std::vector<PageTexts> before = PageTextReader(first_.image, first_.modelType, valueTexts_).ReadAll();
        const std::vector<PageTexts> after = PageTextReader(second_.image, second_.modelType, valueTexts_).ReadAll();
        // When after pages share a key, the last one is kept; a matched page is erased, so what
        // remains belongs only to the second image.
        std::map<std::string, const PageTexts*> afterPages;
        for (const PageTexts& page : after)
            afterPages[page.key] = &page;
        for (const PageTexts& page : before) {
            const auto match = afterPages.find(page.key);
            if (match == afterPages.end()) {
                result.onlyFirst.push_back(page.page.path);
                continue;
            }
            ComparePage(page, *match->second, result.rows);
            afterPages.erase(match);
        }
        // Second-only pages are listed in the second image's page order.
        for (const PageTexts& page : after)
            if (afterPages.contains(page.key))
                result.onlySecond.push_back(page.page.path);
        // Byte rows are looked for only when the models agree, as trial images are reread under
        // the first image's model type.
        if (result.sameModel)
            AddUnshownBytes(before, result.rows);
        return result;
    }

private:
    // A page's fixed-row differences come before its entry differences.
    static void ComparePage(const PageTexts& before, const PageTexts& after, Rows& rows)
    {
        CompareFixedRows(before, after, rows);
        EntryAlignment(before, after).Compare(rows);
    }

    void AddUnshownBytes(const std::vector<PageTexts>& before, Rows& rows)
    {
        const cmcEeprom& a = first_.image;
        const cmcEeprom& b = second_.image;
        const std::vector<std::size_t> order = TrialOrder(before, rows);
        // The test rereads a trial image under the first image's model type and asks whether its
        // pages read otherwise than the first image's did.
        const ShowsDifference shows = [&](const cmcEeprom& trial) {
            PageTextReader reader(trial, first_.modelType, valueTexts_);
            return PagesDiffer(reader, before, order);
        };
        // DifferingRanges gives where the bytes differ; every range UnshownRanges returns becomes
        // one hex row with both images' bytes.
        for (const ByteRange& range : UnshownRanges(a, b, DifferingRanges(a, b), shows))
            rows.push_back(BytesRow(a, b, range));
    }

    // The images are held by reference and must outlive the Comparison; valueTexts_ starts empty
    // for each one.
    const ComparedImage& first_;
    const ComparedImage& second_;
    cmcFCache valueTexts_;
};

} // namespace

ImageComparison CompareImages(const ComparedImage& first, const ComparedImage& second)
{
    return Comparison(first, second).Run();
}

std::vector<DifferenceRow> CompareImages(const cmcEeprom& first, const cmcEeprom& second, int modelType)
{
    // Both images are read under one model type, so sameModel holds; only the rows are returned
    // and the page lists dropped.
    return CompareImages({first, modelType}, {second, modelType}).rows;
}
