/*
 * Shows one bank of memory channels from the current image. SetBank sets the first item and the
 * count, and the LoopFrom group repeats the channel row, with one extra row on screen for a new
 * channel. On screen the sheet listens for events that refresh its title, add or remove rows, or
 * step the focus. It keeps the channel window on the same bank and row, and opens at the row that
 * window has pending. A sheet made while printing does none of this.
 */
#include "sheets/ui/iuiSh_ChBank.h"

#include <QLabel>
#include <algorithm>
#include <cstdio>

#include "base/EventNumbers.h"
#include "base/Globals.h"
#include "base/cmcEvMan.h"
#include "model/BankQueries.h"
#include "model/CellServices.h"
#include "model/MemoryMap.h"
#include "model/cmcEeprom.h"
#include "overlay/cmcGTex.h"
#include "platform/ui/Cp1252.h"
#include "sheets/SheetServices.h"

namespace {

constexpr int BankNameLength = 8;
const QColor TrunkingTitleColor(0, 255, 255);
const QColor PlainTitleColor(255, 255, 0);

const std::uint8_t* Image() { return Cells::Controller().CurrentImage().Data(); }

std::string BankName(int bank)
{
    // Each bank's name is eight raw bytes in the image's name table, taken whole, so padding bytes
    // stay in the string.
    const auto* name = reinterpret_cast<const char*>(Image() + MemMap::BankNames + bank * BankNameLength);
    return std::string(name, BankNameLength);
}

} // namespace

iuiSh_ChBank::iuiSh_ChBank(QWidget* parent, const cmcCellCapsule* owner, std::uint32_t initialCell,
                           std::int32_t initialArgument, cmcGTex& store, std::string name, const QList<QIcon>* images)
    : ItemLoopSheet(parent, owner, initialCell, initialArgument, store, std::move(name), images),
      paper_(Sheets::Controller().Printing())
{
    // A sheet for paper neither follows the screen's events nor takes the answers meant for it.
    if (paper_)
        return;
    Globals::EvMan().AddListener(&iuiSh_ChBank::OnEvent, this);
    // When the channel window is open, its pending row becomes the number of rows Build steps the
    // focus down.
    if (Cells::Controller().ChannelWindowOpen())
        if (const cmcEvAns* answer = Globals::EvMan().Request(ev::RequestMchWindowPendingRow))
            initialRowOffset_ = static_cast<int>(answer->first);
}

iuiSh_ChBank::~iuiSh_ChBank()
{
    Globals::EvMan().RemoveListener(&iuiSh_ChBank::OnEvent, this);
}

void iuiSh_ChBank::SetBank(std::int32_t bank)
{
    // The base bank is set first; the first item and the count then come from the image for the
    // new bank.
    cuiSheet::SetBank(bank);
    if (!paper_ && Cells::Controller().ChannelWindowOpen())
        Globals::EvMan().Send(ev::MchWindowShowBank, 0, bank);
    firstItem_ = BankFirst(Image(), bank);
    itemCount_ = BankSize(Image(), bank);
}

void iuiSh_ChBank::Build()
{
    cuiSheet::Build();
    if (paper_)
        return;
    // The focus is stepped down one row at a time, once per row of the offset, after the base
    // build has placed it.
    for (int n = 0; n < initialRowOffset_; ++n)
        StepFocus(0, 1);
    Globals::EvMan().Send(ev::RefreshBankTitle);
}

void iuiSh_ChBank::RowGroup(std::string_view group)
{
    if (group != "LoopFrom") {
        cuiSheet::RowGroup(group);
        return;
    }
    // On screen one row more, where a new channel is typed in.
    StartItemLoop(printing_ ? itemCount_ : itemCount_ + 1, printing_);
}

int iuiSh_ChBank::AddableRows() const
{
    // Counts the free slots of the whole image, not only this bank's.
    return MemMap::ChannelSlots - TotalChannels(Image());
}

void iuiSh_ChBank::FocusChanged(GridCell cell)
{
    const cmcCellObj& focused = CellAt(cell);
    const bool channel = focused.category == CT_Mch || focused.category == CT_Mch_Pmr446;
    // Only channel cells move the window's selection, to the row given by the cell's argument.
    if (channel && !paper_ && Cells::Controller().ChannelWindowOpen())
        Globals::EvMan().Send(ev::MchWindowSelectRow, 0, focused.argument);
}

bool iuiSh_ChBank::BankOperation() const
{
    return Store().Line("GI_Tree_Branch_Mch_BankOperation") != "None";
}

std::string iuiSh_ChBank::Title() const
{
    if (!printing_ || !BankOperation())
        return cuiSheet::Title();
    // Printed title: the head text, the bank number counted from 1 (bank 0 prints as 1), the name,
    // and the trunking text only for a flagged bank.
    char text[256];
    const std::string trunking =
        BankFlag(Image(), Bank()) ? Store().Line("GI_AppInd_MchSheet_Printer_SmarTrunk") : std::string();
    std::snprintf(text, sizeof text, "%s %d: %s %s", Store().Line("GI_AppInd_MchSheet_Printer_Head").c_str(),
                  Bank() + 1, BankName(Bank()).c_str(), trunking.c_str());
    return text;
}

// The free count is of channels a technician can still program: slots not in use, whether
// inside a bank or not yet given to one.
void iuiSh_ChBank::RefreshTitle()
{
    // Without bank operation or a title label, the title is left unchanged.
    if (!BankOperation() || !TitleLabel())
        return;
    const bool trunking = BankFlag(Image(), Bank());
    const std::string trunkingText = trunking ? Store().Line("GI_AppInd_MchSheet_Printer_SmarTrunk") : std::string();
    char text[512];
    std::snprintf(text, sizeof text, "%s %d: %s %s (%d %s)", Style().title.c_str(), Bank() + 1, BankName(Bank()).c_str(),
                  trunkingText.c_str(), MemMap::ChannelSlots - UsedTotal(Image()),
                  Store().Line("GI_AppInd_Sheet_Title_LeftCH").c_str());
    TitleLabel()->setText(FromCp1252(text));
    QPalette palette = TitleLabel()->palette();
    // Cyan for a trunking bank, yellow otherwise.
    palette.setColor(QPalette::WindowText, trunking ? TrunkingTitleColor : PlainTitleColor);
    TitleLabel()->setPalette(palette);
}

void iuiSh_ChBank::OnEvent(void* context, const cmcEvent& event)
{
    auto* sheet = static_cast<iuiSh_ChBank*>(context);
    switch (event.code) {
    case ev::RefreshBankTitle:
        sheet->RefreshTitle();
        break;
    // A block of channels inserted or deleted at once comes as one event with its count.
    case ev::RowsAdded:
        // An event object of 0 still counts as one row.
        sheet->ItemsAdded(std::max(1, static_cast<int>(event.object)));
        break;
    case ev::RowsRemoved:
        sheet->ItemsRemoved(std::max(1, static_cast<int>(event.object)));
        break;
    case ev::StepFocusedRow:
        sheet->StepFocus(0, static_cast<int>(event.value));
        // The request is answered with 1 once the focus has stepped.
        Globals::EvMan().Answer(1, 0);
        break;
    default:
        break;
    }
}
