/*
 * Checks another language of the index before the language and help stores are reopened on it. The
 * language's overlay must be readable and hold every key of the overlay in use, plus the help
 * overlay key. The help overlay that it names must then hold every key of the help overlay in use.
 * The first failure becomes a refusal naming the file, told in the language in use.
 */
#include "core/LanguageSwitch.h"

#include <vector>

#include "base/MessageBox.h"
#include "core/TextStores.h"
#include "core/TreeRules.h"
#include "overlay/AppMessage.h"
#include "overlay/OverlayKeys.h"
#include "overlay/TextFields.h"
#include "overlay/cmcGTex.h"

namespace {

constexpr const char* LanguageList = "GI_Sys_Language";
constexpr const char* HelpOverlayKey = "GI_Sys_MyHelpOvl";
constexpr const char* UnreadableMessage = "GI_Mess_Language_Unreadable";
constexpr const char* KeyMissingMessage = "GI_Mess_Language_KeyMissing";

std::string OverlayPath(cmcGTex& langIndex, int language, const std::string& programDir)
{
    // Field 1 of the language's line is the overlay file, relative to the program directory; a
    // line without that field yields the directory alone.
    return programDir + TextField(langIndex.Line(LanguageList, language), 1).value_or("");
}

// `candidate` holds every key of `inUse` (and `required`); a file in use that cannot be read
// asks for nothing more than `required`.
std::optional<LanguageRefusal> CheckOverlay(const std::string& inUse, const std::string& candidate,
                                            const std::vector<std::string>& required)
{
    const std::optional<std::vector<std::string>> keys = ReadOverlayKeys(candidate);
    if (!keys)
        return LanguageRefusal{candidate, std::nullopt};
    // An unreadable overlay in use adds no keys, so only `required` is checked then.
    std::vector<std::string> wanted = ReadOverlayKeys(inUse).value_or(std::vector<std::string>{});
    wanted.insert(wanted.end(), required.begin(), required.end());
    if (std::optional<std::string> missing = FirstMissingKey(wanted, *keys))
        return LanguageRefusal{candidate, std::move(missing)};
    return std::nullopt;
}

} // namespace

std::string LanguageName(cmcGTex& langIndex, int language)
{
    return TextField(langIndex.Line(LanguageList, language), 0).value_or("");
}

std::optional<LanguageRefusal> CheckLanguage(cmcGTex& langIndex, cmcGTex& lang, int current, int language,
                                             const std::string& programDir)
{
    if (language < 0 || language >= LanguageCount(langIndex))
        return LanguageRefusal{std::to_string(language), std::nullopt};
    const std::string overlay = OverlayPath(langIndex, language, programDir);
    // The help overlay key is required here because the next steps read it from the candidate
    // through a store, and a store stops the program on a missing key.
    if (auto refused = CheckOverlay(OverlayPath(langIndex, current, programDir), overlay, {HelpOverlayKey}))
        return refused;
    cmcGTex scratch;
    scratch.Open(overlay);
    // Both help overlay paths are relative to the program directory. The path in use comes from
    // the open store, the candidate's from the scratch store.
    return CheckOverlay(programDir + lang.Line(HelpOverlayKey, 0), programDir + scratch.Line(HelpOverlayKey, 0), {});
}

std::string RefusalMessage(cmcGTex& lang, const LanguageRefusal& refusal)
{
    if (!refusal.missingKey)
        return FormatTextAndNumber(lang.Body(UnreadableMessage), refusal.file, 0);
    // The missing key goes on its own line after the message.
    return FormatTextAndNumber(lang.Body(KeyMissingMessage), refusal.file, 0) + "\n" + *refusal.missingKey;
}

bool SwitchLanguage(cmcGTex& langIndex, cmcGTex& lang, cmcHelpGTex& help, int current, int language,
                    const std::string& programDir)
{
    if (const std::optional<LanguageRefusal> refused = CheckLanguage(langIndex, lang, current, language, programDir)) {
        ShowAppMessage(RefusalMessage(lang, *refused), mb::Ok | mb::IconExclamation);
        return false;
    }
    // Reached only when every check passed, so the stores change only for a language that was
    // fully checked.
    OpenLanguage(langIndex, lang, help, language, programDir);
    return true;
}
