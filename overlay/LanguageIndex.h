#pragma once
// The list of languages of the language index.
class cmcGTex;

inline constexpr int MaxLanguages = 256;

// Languages listed by "GI_Sys_Language" (up to the first line that begins with '#').
int LanguageCount(cmcGTex& langIndex);
