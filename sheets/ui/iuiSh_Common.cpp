/*
 * Skips rows of common settings that the radio's variant, dealer, maker or option byte rule out.
 */
#include "sheets/ui/iuiSh_Common.h"

#include "model/CellServices.h"
#include "model/MemoryMap.h"
#include "model/cmcEeprom.h"
#include "sheets/CommonRowFilters.h"
#include "sheets/SheetServices.h"

void iuiSh_Common::RowGroup(std::string_view group)
{
    CellController& radio = Cells::Controller();
    const SheetController& controller = Sheets::Controller();
    const RadioConditions conditions{radio.ModelVariant(), controller.Dealer(), controller.Maker(),
                                     radio.CurrentImage().GetByte(MemMap::OptionFlags)};
    // A positive skip count drops that many rows; no value or zero leaves the group to the base.
    if (const auto skip = CommonFilterSkip(group, conditions); skip && *skip > 0) {
        rows_.SkipUnless(false, *skip);
        return;
    }
    cuiSheet::RowGroup(group);
}
