#include "core/InitialFile.h"

#include "clonefile/cmcIcfFile.h"
#include "core/DocumentImages.h"
#include "core/FileCommands.h"
#include "core/Globals.h"
#include "core/ImageChecks.h"
#include "core/ImagePacking.h"
#include "core/MessageBox.h"
#include "overlay/cmcGTex.h"

void LoadModelDefaults(DocumentImages& document, int modelType, const std::string& programDir)
{
    const std::string path = programDir + Globals::Lang().Line("GI_App_InitialFile", modelType);
    cmcIcfFile file;
    ConfigureCloneFile(file, document.defaults);
    const std::vector<AddressRange> ranges = GetRanges(FileLoadRanges);
    if (file.Load(path, ranges.data()) != icf::Ok)
        FatalStop("Cannot open '" + path + "'.");
    UnpackDefaults(document.defaults);
    document.modelType = modelType;
}
