/*
 * Answers the clone commands' questions on a console. Confirm and EnterClonePassword use the
 * command-line flags first. They prompt only when the host is attended and standard input is a
 * terminal; otherwise they show which flag was missing and answer no. A password accepted once is
 * kept in the link settings for the rest of the run. CheckErrors runs the document check on the
 * document set through SetDocument.
 */
#include "cli/ConsoleHost.h"

#include "base/Globals.h"
#include "base/MessageBox.h"
#include "cli/TerminalPrompt.h"
#include "core/CloneDialogRules.h"
#include "core/DocumentCheck.h"
#include "core/ResultMessage.h"
#include "overlay/AppMessage.h"
#include "overlay/cmcGTex.h"
#include "platform/Cp1252Codes.h"

bool CheckClonePassword(const std::string& password)
{
    // A non-null problem text refuses the password: it is shown as a refused result and the
    // function returns false.
    const char* problem = CloneDialogRules::ClonePasswordProblem(password);
    if (problem)
        ShowResult(OpResult::Refused(problem));
    return !problem;
}

ConsoleHost::ConsoleHost(const CliOptions& options, CloneLinkSettings& link, bool attended)
    : options_(options), link_(link), attended_(attended)
{
}

bool ConsoleHost::MayPrompt() const
{
    return attended_ && StdinIsTerminal();
}

bool ConsoleHost::Confirm(const std::string& key)
{
    // --yes answers every confirmation before any text is looked up or shown.
    if (options_.yes)
        return true;
    const std::string question = Globals::Lang().Body(key);
    // Without a prompt the question is still shown, so the output tells why the command stopped,
    // and the answer is no.
    if (!MayPrompt()) {
        ShowAppMessage(question + "\n(not confirmed: run with --yes to answer OK)", mb::IconQuestion);
        return false;
    }
    // Only "y", "Y" or "yes" count as yes; an empty line, any other word or no answer at all is
    // no.
    const std::optional<std::string> answer = PromptLine(Cp1252ToUtf8(question) + " [y/N] ", true);
    return answer && (*answer == "y" || *answer == "Y" || *answer == "yes");
}

std::optional<std::string> ConsoleHost::AskPassword()
{
    // A --password value is returned unchecked here; EnterClonePassword checks it.
    if (options_.password)
        return options_.password;
    const std::string notice = Globals::Lang().Body("GI_AppInd_Opt_ClonePwd_Notice");
    if (!MayPrompt()) {
        ShowAppMessage(notice + "\n(run with --password to give it)", mb::IconExclamation);
        return std::nullopt;
    }
    ShowAppMessage(notice, mb::IconExclamation);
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
    // Checked again because a --password value skips the loop's check, so a bad flag value fails
    // without any prompt.
    if (!password || !CheckClonePassword(*password))
        return false;
    link_.password = *password;
    return true;
}

std::optional<int> ConsoleHost::CheckErrors()
{
    // No document gives nullopt, meaning no check was run, which is not the same as 0 errors.
    if (!document_)
        return std::nullopt;
    return CheckDocument(*document_, Globals::Lang()).ErrorCount();
}
