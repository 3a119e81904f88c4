#pragma once
// Which grid rows a sheet has: the lines of its "_Cells" entry that count, loops repeated,
// each row marked as belonging to multi-selection or not. Row-attribute lines (beginning with
// ":") hold groups that skip lines, open and close loops and switch multi-selection; a skipped
// line is not examined at all.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// One grid row: the "_Cells" line it comes from and its flags.
struct clsSheeRowAtr {
    static constexpr std::uint8_t MultiSelection = 1;

    std::int32_t line = 0;
    std::uint8_t flags = MultiSelection;

    bool InMultiSelection() const { return flags & MultiSelection; }
};

// What the base groups depend on.
struct RowConditions {
    static constexpr int RIva446 = 3;

    int modelVariant = 0;
    bool extendedEditing = false; // only the maintenance modes set it
};

class SheetRowPlan {
public:
    // A "LoopFrom" count below this counts as this.
    static constexpr int MinLoopCount = 1;

    // Handles one group of a row-attribute line; derived sheets try their own groups first.
    using GroupHandler = std::function<void(std::string_view group)>;
    // The number of cells on a row line.
    using CellCounter = std::function<int(std::string_view line)>;

    void Count(const std::vector<std::string>& lines, const GroupHandler& group, const CellCounter& cells);

    // The groups every sheet knows; false for others.
    bool ApplyBaseGroup(std::string_view group, const RowConditions& conditions);

    // Skips the next `count` lines unless `counts`.
    void SkipUnless(bool counts, int count);
    // Opens a loop at the current line that yields its body `count` times in all.
    void OpenLoop(int count);
    // The row that leaves multi-selection once the rows are counted (a new-item row).
    void ExcludeRow(int row) { excludedRow_ = row; }
    int Rows() const { return static_cast<int>(rows.size()); }

    std::vector<clsSheeRowAtr> rows;
    int widest = 0;
    // Whether "SelectON" and "SelectOFF" apply; list sheets decide multi-selection themselves.
    bool selectSwitches = true;

private:
    void AddRow(std::int32_t line);
    void CloseLoopWhenComplete();

    int skip_ = 0;
    int line_ = 0;
    int loopStart_ = -1; // line of "LoopFrom"
    int loopEnd_ = -1;   // line of "LoopTo"
    int loopCount_ = 0;  // 0: no loop
    int bodyRows_ = 0;
    bool selectOn_ = true;
    int excludedRow_ = -1;
};

// The number after a group's name and a blank, or 0; `group` must start with `name`.
int GroupNumber(std::string_view group, std::string_view name);
