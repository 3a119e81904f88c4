// Writes the initial clone files of the model types into a folder, named as the English overlay
// names them (lines 0-3 of "GI_App_InitialFile"; types 4 and 5 share the Lmr file).
//
// Usage: make_initial_files <built English overlay> <output folder>
#include <cstdio>
#include <fstream>
#include <string>

#include "base/Globals.h"
#include "core/InitialFile.h"
#include "overlay/cmcGTex.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <English overlay> <output folder>\n", argv[0]);
        return 2;
    }
    cmcGTex lang;
    lang.Open(argv[1]);
    Globals::Objects objects;
    objects.lang = &lang;
    Globals::Install(objects);

    for (int modelType = 0; modelType < 4; ++modelType) {
        const std::string path = std::string(argv[2]) + "/" + lang.Line("GI_App_InitialFile", modelType);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << InitialFileText(modelType);
        if (!out.flush()) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s\n", path.c_str());
    }
    return 0;
}
