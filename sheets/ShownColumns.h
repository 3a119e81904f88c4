#pragma once
// The overlay columns a page shows when it leaves out the columns of settings without a place
// (UnavailableRows.h), and the grid column each one lands in.
#include <utility>
#include <vector>

class ShownColumns {
public:
    // Every column shown.
    ShownColumns() = default;
    // `keep` per overlay column; columns past its end are shown.
    explicit ShownColumns(std::vector<bool> keep) : keep_(std::move(keep)) {}

    bool Shown(int col) const;
    // How many of the columns before `col` the grid shows.
    int Before(int col) const;
    // The grid column of an overlay column; -1 for a column left out.
    int GridColumn(int col) const;

private:
    std::vector<bool> keep_;
};
