/*
 * Answers clone questions with message boxes and with optional callbacks set by the owner.
 */
#include "core/ui/DialogQuestions.h"

#include "base/Globals.h"
#include "base/MessageBox.h"
#include "overlay/AppMessage.h"
#include "overlay/cmcGTex.h"

bool DialogQuestions::Confirm(const std::string& key)
{
    return ShowAppMessage(Globals::Lang().Body(key), mb::OkCancel | mb::IconExclamation) == mb::IdOk;
}

bool DialogQuestions::EnterClonePassword()
{
    // An unset passwordEntry counts as no password entered.
    return passwordEntry && passwordEntry();
}

std::optional<int> DialogQuestions::CheckErrors()
{
    // Without an errorCount callback there is no count to report.
    if (!errorCount)
        return std::nullopt;
    return errorCount();
}
