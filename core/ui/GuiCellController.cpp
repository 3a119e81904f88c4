/*
 * Answers the cells' questions by forwarding them to the main controller. Two answers are worked
 * out here: the clone's identity, read from the info record of the session's commands, and the
 * channel window's state, which stays false until a window is set through SetChannelWindow.
 */
#include "core/ui/GuiCellController.h"

#include "model/CloneInfoRecord.h"
#include "core/indMain.h"
#include "core/ui/MainChannelWindow.h"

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

void GuiCellController::ActionEnded(const ActedCell& acted)
{
    main_.CommitAction(acted);
}

std::string GuiCellController::CloneSerialNumber() const
{
    const std::span<const std::uint8_t> record = CloneInfo();
    return record.empty() ? std::string() : InfoSerialText(record.data());
}

std::span<const std::uint8_t> GuiCellController::CloneInfo() const
{
    const InfoRecordBytes& record = main_.Session().Commands().InfoRecord();
    // A record that fails the check counts as none, so CloneSerialNumber then returns an empty
    // string.
    if (!IsInfoRecord(record.data(), inforecord::Length))
        return {};
    return record;
}

bool GuiCellController::ChannelWindowOpen() const
{
    return channelWindow_ && channelWindow_->IsOpen();
}
