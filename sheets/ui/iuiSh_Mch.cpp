/*
 * Sizes a list sheet by the first character of its caption and repeats the LoopFrom row that many
 * times. For aliases, one blank row follows on screen, and events that add or remove rows change
 * the count.
 */
#include "sheets/ui/iuiSh_Mch.h"

#include <algorithm>

#include "base/EventNumbers.h"
#include "base/Globals.h"
#include "base/cmcEvMan.h"
#include "model/BankQueries.h"
#include "model/CellServices.h"
#include "model/MemoryMap.h"
#include "model/cmcEeprom.h"
#include "overlay/LanguageIndex.h"
#include "sheets/SheetRowPlan.h"
#include "sheets/SheetServices.h"

namespace {

const std::string AliasSheet = "GI_Sheet_MDC_AliasM";

} // namespace

iuiSh_Mch::iuiSh_Mch(QWidget* parent, const cmcCellCapsule* owner, std::uint32_t initialCell,
                     std::int32_t initialArgument, cmcGTex& store, std::string name, const QList<QIcon>* images)
    : ItemLoopSheet(parent, owner, initialCell, initialArgument, store, std::move(name), images)
{
    Globals::EvMan().AddListener(&iuiSh_Mch::OnEvent, this);
}

iuiSh_Mch::~iuiSh_Mch()
{
    Globals::EvMan().RemoveListener(&iuiSh_Mch::OnEvent, this);
}

void iuiSh_Mch::SetCaption(const std::string& caption)
{
    cuiSheet::SetCaption(caption);
    // Every caption change resets the start and the empty rule before the letter sets the counts.
    // An empty or unknown caption gives no items and no loop.
    firstItem_ = 0;
    skipWhenEmpty_ = false;
    switch (caption.empty() ? '\0' : caption[0]) {
    case 'M':
        itemCount_ = AliasCount(Cells::Controller().CurrentImage().Data());
        // Example: 5 aliases in the image loop 6 rows on screen and 5 on paper.
        loopCount_ = itemCount_ + 1;
        break;
    case 'R':
        itemCount_ = loopCount_ = 1;
        break;
    case 'Y':
        itemCount_ = loopCount_ = std::min(LanguageCount(Globals::LangIndex()), MaxListedLanguages);
        skipWhenEmpty_ = true;
        break;
    case 'C':
        itemCount_ = loopCount_ = CodeRows;
        skipWhenEmpty_ = true;
        break;
    default:
        itemCount_ = loopCount_ = 0;
        break;
    }
}

std::string iuiSh_Mch::Title() const
{
    return Name() == AliasSheet ? cuiSheet::Title() : std::string();
}

void iuiSh_Mch::RowGroup(std::string_view group)
{
    if (group.starts_with("Only_Print")) {
        rows_.SkipUnless(printing_, GroupNumber(group, "Only_Print"));
        return;
    }
    // An empty Y or C list skips its one loop row instead of looping zero times.
    if (group == "LoopFrom" && skipWhenEmpty_ && itemCount_ == 0) {
        rows_.SkipUnless(false, 1);
        return;
    }
    if (group != "LoopFrom" || loopCount_ == 0) {
        cuiSheet::RowGroup(group);
        return;
    }
    StartItemLoop(printing_ ? itemCount_ : loopCount_, printing_);
}

int iuiSh_Mch::AddableRows() const
{
    // Only the alias list can grow, up to its number of slots.
    return Aliases() ? MemMap::AliasSlots - itemCount_ : 0;
}

void iuiSh_Mch::OnEvent(void* context, const cmcEvent& event)
{
    auto* sheet = static_cast<iuiSh_Mch*>(context);
    // Row events apply only to the alias list, and an object of 0 counts as one row.
    if (!sheet->Aliases())
        return;
    const int count = std::max(1, static_cast<int>(event.object));
    if (event.code == ev::RowsAdded)
        sheet->ItemsAdded(count);
    else if (event.code == ev::RowsRemoved)
        sheet->ItemsRemoved(count);
}
