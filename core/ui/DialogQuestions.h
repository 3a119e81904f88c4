#pragma once
// The clone commands' questions, answered with message boxes. The clone password entry is a
// dialog of its own, connected by setting `passwordEntry`; the error count comes from the
// controller's warning check.
#include <functional>

#include "core/CloneCommands.h"

class DialogQuestions final : public CloneQuestions {
public:
    bool Confirm(const std::string& key) override;
    bool EnterClonePassword() override;
    std::optional<int> CheckErrors() override;

    // The password dialog: true when the user gave a password. Without one the entry counts as
    // cancelled, and the status bar says why.
    std::function<bool()> passwordEntry;
    std::function<int()> errorCount;
};
