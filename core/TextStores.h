#pragma once
// Opening the three overlay stores of a run: the language index beside the program, the
// language overlay it names for the chosen language, and the help overlay the language names.
#include <string>

#include "overlay/LanguageIndex.h"
#include "platform/UserFolders.h"

class cmcGTex;
class cmcHelpGTex;

// Base name of the language index file ("RT5064N" + ".OVL").
inline constexpr const char* ProgramBaseName = "RT5064N";

// A saved number outside 0 .. count-1 (negative included) selects the first language.
int EffectiveLanguage(int savedLanguage, int languageCount);

// Opens the three stores from `programDir` (ending with '/'); returns the language used.
int OpenTextStores(cmcGTex& langIndex, cmcGTex& lang, cmcHelpGTex& help, int savedLanguage,
                   const std::string& programDir);

// Reopens the language and help stores for language `language` of the index.
void OpenLanguage(cmcGTex& langIndex, cmcGTex& lang, cmcHelpGTex& help, int language,
                  const std::string& programDir);

// The language number the settings under `root` keep ("Setup", "Language"); 0 when there is
// none. For the command-line tool, which reads the settings without taking them over.
int StoredLanguage(const std::string& root, const UserFolders& folders = UserFolders::FromEnvironment());
