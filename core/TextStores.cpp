/*
 * Opens the overlay stores in a fixed order. The index comes first, since it names the language
 * overlay's file, and the help overlay comes last, since the language overlay names its file.
 * StoredLanguage reads the saved choice from the settings file.
 */
#include "core/TextStores.h"

#include "overlay/TextFields.h"
#include "overlay/cmcGTex.h"
#include "platform/SettingsFile.h"

int EffectiveLanguage(int savedLanguage, int languageCount)
{
    return savedLanguage >= 0 && savedLanguage < languageCount ? savedLanguage : 0;
}

void OpenLanguage(cmcGTex& langIndex, cmcGTex& lang, cmcHelpGTex& help, int language,
                  const std::string& programDir)
{
    std::string entry = langIndex.Line("GI_Sys_Language", language);
    // Field 1 of the index line is the overlay's file name; when that field is absent, the path is
    // programDir alone.
    lang.Open(programDir + TextField(entry, 1).value_or(""));
    help.Open(programDir + lang.Line("GI_Sys_MyHelpOvl", 0));
}

int OpenTextStores(cmcGTex& langIndex, cmcGTex& lang, cmcHelpGTex& help, int savedLanguage,
                   const std::string& programDir)
{
    langIndex.Open(programDir + ProgramBaseName + ".OVL");
    int language = EffectiveLanguage(savedLanguage, LanguageCount(langIndex));
    OpenLanguage(langIndex, lang, help, language, programDir);
    return language;
}

int StoredLanguage(const std::string& root, const UserFolders& folders)
{
    return SettingsFile(RootFolder(folders.config, root)).Load().Integer("Setup", "Language").value_or(0);
}
