#include "core/ui/GuiCellController.h"

#include "clone/CloneInfoRecord.h"
#include "core/indMain.h"

int GuiCellController::ModelVariant() const
{
    return main_.ModelType();
}

cmcEeprom& GuiCellController::CurrentImage()
{
    return main_.Document().current;
}

cmcFCache& GuiCellController::ValueTexts()
{
    return main_.ValueTexts();
}

void GuiCellController::RequestWarningCheck()
{
    main_.RequestWarningCheck();
}

bool GuiCellController::IsModified()
{
    return main_.IsModified();
}

std::string GuiCellController::CloneSerialNumber() const
{
    const InfoRecordBytes& record = main_.Session().Commands().InfoRecord();
    return IsInfoRecord(record.data(), inforecord::Length) ? InfoSerialText(record.data()) : std::string();
}
