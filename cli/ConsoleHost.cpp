#include "cli/ConsoleHost.h"

#include <cstdio>

#include "base/Globals.h"
#include "base/MessageBox.h"
#include "cli/TerminalPrompt.h"
#include "core/InitialFile.h"
#include "overlay/AppMessage.h"
#include "overlay/cmcGTex.h"

namespace {

constexpr size_t MaxPassword = 16;

void ShowOutOfRange()
{
    ShowAppMessage(Globals::Lang().Body("GI_AppInd_Opt_ClonePwd_OutofRange"), mb::IconStop);
}

} // namespace

bool IsClonePassword(const std::string& password)
{
    return !password.empty() && password.size() <= MaxPassword;
}

ConsoleHost::ConsoleHost(DocumentImages& document, std::string programDir, const CliOptions& options,
                         CloneLinkSettings& link)
    : document_(document), programDir_(std::move(programDir)), options_(options), link_(link)
{
}

void ConsoleHost::ChangeModel(int modelType)
{
    LoadModelDefaults(document_, modelType, programDir_);
}

bool ConsoleHost::Confirm(const std::string& key)
{
    if (options_.yes)
        return true;
    const std::string question = Globals::Lang().Body(key);
    if (!StdinIsTerminal()) {
        std::fprintf(stderr, "%s\n(not confirmed: run with --yes to answer OK)\n", question.c_str());
        return false;
    }
    const std::optional<std::string> answer = PromptLine(question + " [y/N] ", true);
    return answer && (*answer == "y" || *answer == "Y" || *answer == "yes");
}

std::optional<std::string> ConsoleHost::AskPassword()
{
    if (options_.password)
        return options_.password;
    const std::string notice = Globals::Lang().Body("GI_AppInd_Opt_ClonePwd_Notice");
    if (!StdinIsTerminal()) {
        std::fprintf(stderr, "%s\n(run with --password to give it)\n", notice.c_str());
        return std::nullopt;
    }
    std::fprintf(stderr, "%s\n", notice.c_str());
    // Like the dialog: a password out of range is refused and asked for again.
    for (;;) {
        std::optional<std::string> password = PromptLine("Password: ", false);
        if (!password || IsClonePassword(*password))
            return password;
        ShowOutOfRange();
    }
}

bool ConsoleHost::EnterClonePassword()
{
    // A password once given serves the later exchanges of the run, such as a read-back.
    if (!link_.password.empty())
        return true;
    const std::optional<std::string> password = AskPassword();
    if (!password)
        return false;
    if (!IsClonePassword(*password)) {
        ShowOutOfRange();
        return false;
    }
    link_.password = *password;
    return true;
}

std::optional<int> ConsoleHost::CheckErrors()
{
    std::fprintf(stderr, "Note: the warning check of the settings did not run.\n");
    return std::nullopt;
}
