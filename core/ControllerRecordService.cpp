#include "core/ControllerRecordService.h"

#include "base/Globals.h"
#include "base/MessageBox.h"
#include "model/ChannelNumberText.h"
#include "overlay/AppMessage.h"
#include "overlay/cmcGTex.h"

namespace {

int ShowBody(const std::string& key, unsigned flags)
{
    return ShowAppMessage(Globals::Lang().Body(key), flags);
}

} // namespace

bool ControllerRecordService::BankOperations()
{
    return BankOperationEnabled();
}

bool ControllerRecordService::Confirm(const std::string& key)
{
    return ShowBody(key, mb::OkCancel | mb::IconExclamation) == mb::IdOk;
}

void ControllerRecordService::ShowError(const std::string& key)
{
    ShowBody(key, mb::Ok | mb::IconStop);
}

void ControllerRecordService::ShowNotice(const std::string& key)
{
    ShowBody(key, mb::Ok | mb::IconExclamation);
}
