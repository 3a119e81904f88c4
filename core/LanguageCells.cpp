/*
 * Registers the language window's two cell behaviours. One is a value cell that reads and writes
 * the settings' language number through the shared value protocol. The other gives the rows of its
 * popup list, each naming one language of the index.
 */
#include "core/LanguageCells.h"

#include "base/Globals.h"
#include "cells/cmcCellObj.h"
#include "core/LanguageSwitch.h"
#include "core/indEnviron.h"
#include "model/CellBehaviours.h"
#include "model/CellRequest.h"
#include "model/CellValue.h"
#include "model/ListValue.h"
#include "overlay/LanguageIndex.h"
#include "overlay/cmcGTex.h"

namespace {

// The settings' language number; only OK in the language window makes it take effect. The
// list rows name the languages themselves, so they are the list's items.
class LanguageChoice final : public EditableValue {
public:
    std::int32_t Read(CellRequest&) override { return Globals::Environ().language; }
    void Write(CellRequest&, std::int32_t value) override { Globals::Environ().language = value; }
    std::string Format(CellRequest&, std::int32_t value) override
    {
        // A number outside the index shows as empty text.
        return Listed(value) ? LanguageName(Globals::LangIndex(), value) : std::string();
    }
    std::int32_t Step(CellRequest&, std::int32_t value, int direction) override
    {
        const int count = LanguageCount(Globals::LangIndex());
        // Wraps in both directions. With 3 languages, stepping up from 2 gives 0, and stepping
        // down from 0 gives 2, since (-1 % 3 + 3) % 3 is 2. A number outside the list restarts at
        // 0, and an empty index leaves the value unchanged.
        return count == 0 ? value : ((Listed(value) ? value + direction : 0) % count + count) % count;
    }
    int OpenEditor(CellRequest& request, std::int32_t value) override
    {
        return OpenPopupList(request, CL_Language_Text, value, LanguageListSheet);
    }
    std::uint32_t ItemCell() const override { return CL_Language_Text; }

private:
    static bool Listed(std::int32_t value) { return value >= 0 && value < LanguageCount(Globals::LangIndex()); }
};

void LanguageSelect(CellRequest& request)
{
    LanguageChoice choice;
    RunValueProtocol(request, choice);
}

void LanguageText(CellRequest& request)
{
    const int language = request.cell.argument;
    // The row's argument is its language number; a number outside the index leaves the text as it
    // was.
    if (language >= 0 && language < LanguageCount(Globals::LangIndex()))
        request.capsule.text = LanguageName(Globals::LangIndex(), language);
}

} // namespace

void AddLanguageCells(CellBehaviours& behaviours)
{
    behaviours.Add(CL_Langage_Select, LanguageSelect);
    behaviours.Add(CL_Language_Text, LanguageText);
}
