#include "cli/ConsoleHost.h"

#include <cstdio>

#include "base/Globals.h"
#include "cli/TerminalPrompt.h"
#include "core/CloneDialogRules.h"
#include "core/ResultMessage.h"
#include "overlay/cmcGTex.h"
#include "platform/Cp1252Codes.h"

bool CheckClonePassword(const std::string& password)
{
    const char* problem = CloneDialogRules::ClonePasswordProblem(password);
    if (problem)
        ShowResult(OpResult::Refused(problem));
    return !problem;
}

ConsoleHost::ConsoleHost(const CliOptions& options, CloneLinkSettings& link) : options_(options), link_(link)
{
}

bool ConsoleHost::Confirm(const std::string& key)
{
    if (options_.yes)
        return true;
    const std::string question = Cp1252ToUtf8(Globals::Lang().Body(key));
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
    const std::string notice = Cp1252ToUtf8(Globals::Lang().Body("GI_AppInd_Opt_ClonePwd_Notice"));
    if (!StdinIsTerminal()) {
        std::fprintf(stderr, "%s\n(run with --password to give it)\n", notice.c_str());
        return std::nullopt;
    }
    std::fprintf(stderr, "%s\n", notice.c_str());
    // Like the dialog: a password that cannot be used is refused and asked for again.
    for (;;) {
        std::optional<std::string> password = PromptLine("Password: ", false);
        if (!password || CheckClonePassword(*password))
            return password;
    }
}

bool ConsoleHost::EnterClonePassword()
{
    // A password once given serves the later exchanges of the run, such as a read-back.
    if (!link_.password.empty())
        return true;
    const std::optional<std::string> password = AskPassword();
    if (!password || !CheckClonePassword(*password))
        return false;
    link_.password = *password;
    return true;
}

std::optional<int> ConsoleHost::CheckErrors()
{
    std::fprintf(stderr, "Note: the warning check of the settings did not run.\n");
    return std::nullopt;
}
