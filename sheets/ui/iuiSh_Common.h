#pragma once
// A page of common settings: some lines count only for certain model variants, for the dealer,
// the maker or the user, or when the image's options enable them.
#include "sheets/ui/cuiSheet.h"

class iuiSh_Common : public cuiSheet {
public:
    using cuiSheet::cuiSheet;

protected:
    void RowGroup(std::string_view group) override;
};
