#pragma once
// A world for building sheets: the cell bench (events, controller, image), a fixture overlay for
// the sheets themselves, settings kept in memory that count their writes, and a controller
// whose maintenance, printing and reset flags a test sets.
#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "overlay/cmcGTex.h"
#include "sheets/SheetServices.h"
#include "sheets/ui/cuiSheet.h"
#include "support/CellTestBench.h"

class MemoryWidthStore final : public ColumnWidthStore {
public:
    std::optional<int> Width(const std::string& registryName, int column) const override;
    void Write(const std::string& registryName, const Widths& widths) override;
    void Forget(const std::string& registryName) override;

    std::map<std::pair<std::string, int>, int> values;
    int writes = 0;
    std::vector<std::string> forgotten;
};

class BenchSheetController final : public SheetController {
public:
    bool ExtendedEditing() const override { return extendedEditing; }
    bool Dealer() const override { return dealer; }
    bool Maker() const override { return maker; }
    bool Printing() const override { return printing; }
    int FontSizePercentage() const override { return fontSize; }
    bool TakeColumnWidthReset() override { return std::exchange(resetWidths, false); }
    bool ShowUnavailable() const override { return showUnavailable; }

    bool extendedEditing = false;
    bool dealer = false;
    bool maker = false;
    bool printing = false;
    int fontSize = FullFontSize;
    bool resetWidths = false;
    bool showUnavailable = true;
};

class SheetBench {
public:
    // `lines` is the fixture overlay of the sheets; it must end with "#End_Of_Ovl" and outlive
    // the bench.
    explicit SheetBench(const char* const* lines);
    ~SheetBench();
    SheetBench(const SheetBench&) = delete;
    SheetBench& operator=(const SheetBench&) = delete;

    // A sheet of the class the descriptor asks for, built inside `window`.
    cuiSheet& Build(const std::string& descriptor);
    // Places `made` (given its caption) inside `window` and builds it.
    cuiSheet& Build(std::unique_ptr<cuiSheet> made);
    // Destroys the sheet the last Build made.
    void Close() { sheet.reset(); }

    // Sets bank sizes in the current image (the others 0).
    void SetBanks(const std::vector<int>& sizes);

    CellTestBench cells;
    cmcGTex store;
    MemoryWidthStore widths;
    BenchSheetController controller;
    QWidget window;
    std::unique_ptr<cuiSheet> sheet;

private:
    SheetServices previous_;
};
