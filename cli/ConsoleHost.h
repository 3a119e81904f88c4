#pragma once
// The clone commands' questions answered on a console: confirmations by --yes or a prompt, the
// clone password by --password or a prompt that does not echo. Without a terminal and without
// the flag, the answer is no.
#include <optional>
#include <string>

#include "cli/CliOptions.h"
#include "clone/CloneLinkSettings.h"
#include "core/CloneCommands.h"

class ConsoleHost final : public CloneQuestions {
public:
    // `link` receives the password; all must outlive the host.
    ConsoleHost(const CliOptions& options, CloneLinkSettings& link);

    bool Confirm(const std::string& key) override;
    bool EnterClonePassword() override;
    std::optional<int> CheckErrors() override;

private:
    std::optional<std::string> AskPassword();

    const CliOptions& options_;
    CloneLinkSettings& link_;
};

// True for a clone password the radio can be given: 1 to 16 characters that the link can
// carry; otherwise shows why not.
bool CheckClonePassword(const std::string& password);
