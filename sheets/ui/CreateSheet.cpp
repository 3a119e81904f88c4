#include "sheets/ui/CreateSheet.h"

#include "sheets/SheetDescriptor.h"
#include "sheets/ui/iuiSh_ChBank.h"
#include "sheets/ui/iuiSh_Common.h"
#include "sheets/ui/iuiSh_Mch.h"

std::unique_ptr<cuiSheet> CreateSheet(QWidget* parent, const std::string& descriptor, cmcGTex& store,
                                      const QList<QIcon>* images)
{
    const SheetDescriptor parts = ParseSheetDescriptor(descriptor);
    std::unique_ptr<cuiSheet> sheet;
    switch (SheetKindOf(parts)) {
    case SheetKind::ChannelBank:
        sheet = std::make_unique<iuiSh_ChBank>(parent, nullptr, 0, 0, store, parts.name, images);
        break;
    case SheetKind::Common:
        sheet = std::make_unique<iuiSh_Common>(parent, nullptr, 0, 0, store, parts.name, images);
        break;
    case SheetKind::List:
        sheet = std::make_unique<iuiSh_Mch>(parent, nullptr, 0, 0, store, parts.name, images);
        break;
    case SheetKind::Plain:
        sheet = std::make_unique<cuiSheet>(parent, nullptr, 0, 0, store, parts.name, images);
        break;
    }
    sheet->SetDescriptor(descriptor);
    sheet->SetCaption(parts.argument);
    return sheet;
}
