#pragma once
// Switching the language and help stores to another language of the language index. The new
// overlays are read in scratch first: a store stops the program on a missing key, and a stop in
// the middle of a run would lose the unsaved document. A language whose overlay or help overlay
// cannot be read, or lacks a key that the overlays in use have, is refused with a message and
// the stores stay as they are.
#include <optional>
#include <string>

class cmcGTex;
class cmcHelpGTex;

struct LanguageRefusal {
    std::string file;                      // the overlay that was refused
    std::optional<std::string> missingKey; // nothing: the file cannot be read
};

// The name shown for language `language` (field 0 of its line of "GI_Sys_Language").
std::string LanguageName(cmcGTex& langIndex, int language);

// Checks language `language` against the overlays of language `current`, whose stores are open.
std::optional<LanguageRefusal> CheckLanguage(cmcGTex& langIndex, cmcGTex& lang, int current, int language,
                                             const std::string& programDir);

// The refusal told in the language of `lang`.
std::string RefusalMessage(cmcGTex& lang, const LanguageRefusal& refusal);

// Reopens the language and help stores on `language` when it passes the check; otherwise shows
// the refusal and leaves them. True when the stores now hold the new language.
bool SwitchLanguage(cmcGTex& langIndex, cmcGTex& lang, cmcHelpGTex& help, int current, int language,
                    const std::string& programDir);
