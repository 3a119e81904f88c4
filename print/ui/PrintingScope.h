#pragma once
// The program is printing while one of these lives: sheets built meanwhile see it (they print
// only their real rows, take bank titles for paper and save no column widths) and the help
// pane stops following cells. Everything else is asked of the controller installed before.
#include "sheets/SheetServices.h"

class PrintingScope final : private SheetController {
public:
    PrintingScope();
    ~PrintingScope() override;
    PrintingScope(const PrintingScope&) = delete;
    PrintingScope& operator=(const PrintingScope&) = delete;

private:
    bool ExtendedEditing() const override { return outer_.ExtendedEditing(); }
    bool Dealer() const override { return outer_.Dealer(); }
    bool Maker() const override { return outer_.Maker(); }
    bool Printing() const override { return true; }
    int FontSizePercentage() const override { return outer_.FontSizePercentage(); }
    bool PageBuild() const override { return false; }
    bool TakeColumnWidthReset() override { return false; }

    SheetController& outer_;
    SheetServices previous_;
};
