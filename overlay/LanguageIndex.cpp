/*
 * Counts language lines until the first line beginning with '#', stopping at MaxLanguages at most.
 */
#include "overlay/LanguageIndex.h"

#include <string>

#include "overlay/cmcGTex.h"

int LanguageCount(cmcGTex& langIndex)
{
    int count = 0;
    while (count < MaxLanguages) {
        std::string line = langIndex.Line("GI_Sys_Language", count);
        // An empty line still counts as a language.
        if (!line.empty() && line[0] == '#')
            break;
        ++count;
    }
    return count;
}
