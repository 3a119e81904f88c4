#include "core/indMain.h"

#include "core/Globals.h"
#include "core/TextStores.h"
#include "platform/ProgramPath.h"

indMain::indMain(int savedLanguage)
    : language_(OpenTextStores(Globals::LangIndex(), Globals::Lang(), Globals::Help(), savedLanguage,
                               ProgramDirectory()))
{
}
