#pragma once
// The sheet of a window that carries a sheet of its own (the memory channel window once it
// rebuilds): rows fit their text like ordinary pages, and columns built without width cannot
// take the focus.
#include "sheets/CellTextFit.h"
#include "sheets/ui/cuiSheet.h"

class iuiSheet : public cuiSheet {
public:
    using cuiSheet::cuiSheet;

protected:
    double FitHeightAddition() const override { return FitHeightAdditionNormal; }
    bool ZeroWidthUnselectable() const override { return true; }
};
