#pragma once
// The column widths a sheet keeps for the user: restored after a build (or all forgotten after a
// change of language), written back as they are, and held inside the grid's viewport when the
// user drags a border. Only the given columns keep widths.
#include <string>
#include <vector>

class cmcGTex;
class cuiGrid;

// Where a sheet keeps its widths and how it takes them.
struct ColumnWidthUse {
    std::string registry;          // empty: the sheet keeps none
    bool saves = true;             // popups and paper change nothing saved
    bool printing = false;         // paper scales the saved widths, never wider than built
    double savedWidthFactor = 1.0; // printer dots per saved screen pixel
};

class SheetColumnWidths {
public:
    // After a build: paper loads the saved widths and changes none; the screen forgets the
    // saved widths of every sheet when asked to, else loads its own, and saves what it shows.
    // `needed`, per grid column: what its values need; a loaded width is never narrower.
    void Restore(cuiGrid& grid, const std::vector<int>& columns, const std::vector<int>& needed,
                 const ColumnWidthUse& use, cmcGTex& store);
    void Load(cuiGrid& grid, const std::vector<int>& columns, const std::vector<int>& needed,
              const ColumnWidthUse& use);
    void Save(const cuiGrid& grid, const std::vector<int>& columns, const ColumnWidthUse& use) const;
    // Holds each column within the room the fixed columns leave; widths being loaded stay.
    void Clamp(cuiGrid& grid, const std::vector<int>& columns) const;

private:
    bool loading_ = false;
};
