/*
 * Reads a model's initial clone file into the document's default image, or builds the initial
 * image in code and writes it out as clone file text.
 */
#include "core/InitialFile.h"

#include "base/Globals.h"
#include "base/MessageBox.h"
#include "clonefile/cmcIcfFile.h"
#include "core/DocumentImages.h"
#include "core/FileCommands.h"
#include "model/ImageChecks.h"
#include "model/ImagePacking.h"
#include "model/InitialImage.h"
#include "model/cmcEeprom.h"
#include "overlay/cmcGTex.h"

void LoadModelDefaults(DocumentImages& document, int modelType, const std::string& programDir)
{
    const std::string path = programDir + Globals::Lang().Line("GI_App_InitialFile", modelType);
    cmcIcfFile file;
    // The file is tied to the default image before loading, so Load fills that image. The model
    // type is set only after the image is loaded and unpacked.
    ConfigureCloneFile(file, document.defaults);
    if (file.Load(path, GetRanges(FileLoadRanges)) != icf::Ok)
        FatalStop("Cannot open '" + path + "'.");
    UnpackDefaults(document.defaults);
    document.modelType = modelType;
}

std::string InitialFileText(int modelType)
{
    cmcEeprom image;
    // The image is built in code here, so writing this text needs no file on disk.
    BuildInitialImage(image, modelType);
    cmcIcfFile file;
    file.SetImage(&image);
    file.SetModel(model::ModelCode, model::ExtraCode);
    file.SetMapRevision(model::MapRevision);
    return file.FileText(GetRanges(FileLoadRanges));
}
