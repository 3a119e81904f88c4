#include "core/indMain.h"

#include "base/Globals.h"
#include "base/ProgramPath.h"
#include "core/TextStores.h"

indMain::indMain(int savedLanguage)
    : language_(OpenTextStores(Globals::LangIndex(), Globals::Lang(), Globals::Help(), savedLanguage,
                               ProgramDirectory()))
{
}
