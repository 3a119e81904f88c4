#pragma once
// A popup list of a length the overlay does not write down (the channels of a favourite, the
// languages): it hosts a list sheet and hands it the list form before it is built.
#include "sheets/ui/cuiFlector.h"

class indFlector : public cuiFlector {
public:
    // As cuiFlector; `listForm` goes to the list sheet's caption ("C" channels, "Y" languages).
    indFlector(const cmcCellCapsule& opening, std::uint32_t itemCell, std::int32_t value, cmcGTex& store,
               std::string listKey, const std::string& listForm);
};
