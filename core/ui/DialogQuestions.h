#pragma once
// The clone commands' questions, answered with message boxes; the clone password dialog and the
// error count of the warning check come from the main controller.
#include <functional>

#include "core/CloneCommands.h"

class DialogQuestions final : public CloneQuestions {
public:
    bool Confirm(const std::string& key) override;
    bool EnterClonePassword() override;
    std::optional<int> CheckErrors() override;

    // The password dialog: true when the user gave a password. Without one (before the window
    // exists) the entry counts as cancelled.
    std::function<bool()> passwordEntry;
    std::function<int()> errorCount;
};
