/*
 * Builds the sheet class that the descriptor's kind calls for, then gives it the full descriptor,
 * a caption taken from the argument and, when the descriptor names one, its bank.
 */
#include "sheets/ui/CreateSheet.h"

#include "sheets/SheetDescriptor.h"
#include "sheets/ui/iuiSh_ChBank.h"
#include "sheets/ui/iuiSh_Common.h"
#include "sheets/ui/iuiSh_Mch.h"

std::unique_ptr<cuiSheet> CreateSheet(QWidget* parent, const std::string& descriptor, cmcGTex& store,
                                      const QList<QIcon>* images)
{
    const SheetDescriptor parts = ParseSheetDescriptor(descriptor);
    // A template lambda, so each sheet class gets the same constructor arguments, with nullptr and
    // two zeros fixed for all four kinds.
    const auto make = [&]<typename Sheet>() -> std::unique_ptr<cuiSheet> {
        return std::make_unique<Sheet>(parent, nullptr, 0, 0, store, parts.name, images);
    };
    std::unique_ptr<cuiSheet> sheet;
    switch (SheetKindOf(parts)) {
    case SheetKind::ChannelBank:
        sheet = make.operator()<iuiSh_ChBank>();
        break;
    case SheetKind::Common:
        sheet = make.operator()<iuiSh_Common>();
        break;
    case SheetKind::List:
        sheet = make.operator()<iuiSh_Mch>();
        break;
    case SheetKind::Plain:
        sheet = make.operator()<cuiSheet>();
        break;
    }
    sheet->SetDescriptor(descriptor);
    sheet->SetCaption(parts.argument);
    // Only descriptors that carry a bank set one; the others leave the sheet's bank untouched.
    if (parts.bank)
        sheet->SetBank(*parts.bank);
    return sheet;
}
