/*
 * Serves the record commands for the controller. Questions, errors and notices are message-box
 * bodies looked up by key in the language store. Only OK counts as consent. Copies and pastes of
 * channels also go through an outside-channel link once UseOutsideChannels installs one. Until
 * then every outside method does nothing or reports false.
 */
#include "core/ControllerRecordService.h"

#include <string_view>

#include "base/Globals.h"
#include "base/MessageBox.h"
#include "model/ChannelNumberText.h"
#include "model/RecordCommands.h"
#include "model/RecordKinds.h"
#include "overlay/AppMessage.h"
#include "overlay/cmcGTex.h"

namespace {

// ConfirmRows replaces only the first occurrence of this marker with the row text, and shows a
// body without it unchanged.
constexpr std::string_view Placeholder = "%s";

int ShowBody(const std::string& key, unsigned flags)
{
    return ShowAppMessage(Globals::Lang().Body(key), flags);
}

constexpr unsigned QuestionFlags = mb::OkCancel | mb::IconExclamation;

} // namespace

bool ControllerRecordService::BankOperations()
{
    return BankOperationEnabled();
}

bool ControllerRecordService::Confirm(const std::string& key)
{
    // Any answer other than OK, including Cancel, refuses.
    return ShowBody(key, QuestionFlags) == mb::IdOk;
}

bool ControllerRecordService::ConfirmRows(const std::string& key, const std::string& rows)
{
    std::string body = Globals::Lang().Body(key);
    // For example, with rows "3-5", a body "Delete %s?" becomes "Delete 3-5?".
    if (const std::size_t at = body.find(Placeholder); at != std::string::npos)
        body.replace(at, Placeholder.size(), rows);
    return ShowAppMessage(body, QuestionFlags) == mb::IdOk;
}

void ControllerRecordService::ShowError(const std::string& key)
{
    ShowBody(key, mb::Ok | mb::IconStop);
}

void ControllerRecordService::ShowNotice(const std::string& key)
{
    ShowBody(key, mb::Ok | mb::IconExclamation);
}

void ControllerRecordService::EntriesCopied(std::uint32_t kind, int first, int count)
{
    // Only channel kinds cross to other programs; copies of other kinds are not reported outside.
    if (outside_ && IsChannelKind(kind))
        outside_->ChannelsCopied({first, count});
}

bool ControllerRecordService::PasteFromOutside(std::uint32_t kind, int index)
{
    // The overwrite question goes in as a callback, so the outside link decides whether to ask it;
    // a refusal or a missing link yields false.
    return outside_ && IsChannelKind(kind) && outside_->PasteChannels(index, [this] { return Confirm(OverwriteQuestion); });
}

bool ControllerRecordService::HoldsOutsideEntries(std::uint32_t kind)
{
    return outside_ && IsChannelKind(kind) && outside_->HoldsChannels();
}
