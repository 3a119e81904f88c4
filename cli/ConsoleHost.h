#pragma once
// The clone commands' questions answered on a console: confirmations by --yes or a prompt, the
// clone password by --password or a prompt that does not echo. Without a terminal and without
// the flag, the answer is no. What it says goes through the message routine.
#include <optional>
#include <string>

#include "cli/CliOptions.h"
#include "clone/CloneLinkSettings.h"
#include "core/CloneCommands.h"
#include "core/DocumentImages.h"

class ConsoleHost final : public CloneQuestions {
public:
    // `link` receives the password; all must outlive the host. An unattended host (one radio of
    // a fleet, whose questions were asked beforehand) prompts for nothing.
    ConsoleHost(const CliOptions& options, CloneLinkSettings& link, bool attended = true);

    bool Confirm(const std::string& key) override;
    bool EnterClonePassword() override;
    // The warning check runs on this document (none: no check).
    void SetDocument(DocumentImages* document) { document_ = document; }
    std::optional<int> CheckErrors() override;

private:
    std::optional<std::string> AskPassword();
    bool MayPrompt() const;

    const CliOptions& options_;
    CloneLinkSettings& link_;
    bool attended_;
    DocumentImages* document_ = nullptr;
};

// True for a clone password the radio can be given: 1 to 16 characters that the link can
// carry; otherwise shows why not.
bool CheckClonePassword(const std::string& password);

