#include "support/FactoryFiles.h"

#include <algorithm>
#include <fstream>

#include "clonefile/cmcIcfFile.h"
#include "core/FileCommands.h"
#include "model/ImageChecks.h"
#include "model/InitialImage.h"
#include "support/DocumentHosts.h"

void SaveFactoryFile(const std::string& path, int modelType, const std::function<void(cmcEeprom&)>& change)
{
    cmcEeprom image;
    image.Resize(cmcEeprom::ImageSize);
    BuildInitialImage(image, modelType);
    if (change)
        change(image);
    cmcIcfFile file;
    file.SetImage(&image);
    file.SetModel(model::ModelCode, model::ExtraCode);
    file.SetMapRevision(model::MapRevision);
    std::ofstream(path, std::ios::binary) << file.FileText(GetRanges(FileSaveRanges));
}

bool ExpectedWrite(const std::string& path, const std::vector<uint8_t>& info, cmcEeprom& image, AddressRange& range)
{
    DocumentImages document;
    LoadTestDefaults(document, 0);
    CloneLinkSettings settings;
    TestCloneHost host(document, settings);
    if (OpenCloneFile(document, path, host) != FlowResult::Done())
        return false;
    InfoRecordBytes record{};
    std::copy_n(info.begin(), std::min(info.size(), record.size()), record.begin());
    return PrepareWriteImage(document, record, image, range);
}
