#pragma once
// The cells of the language window: the language chosen on its sheet (the settings' language
// number, picked from the list of the language index) and the rows of that list.
class CellBehaviours;

// The popup list of the languages; its rows carry CL_Language_Text with the language number.
inline constexpr const char* LanguageListSheet = "GI_Sheet_Sel_Language";

void AddLanguageCells(CellBehaviours& behaviours);
