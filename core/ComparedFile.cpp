/*
 * Loads a clone file or a radio's image for comparison into images of its own. DefaultsHost
 * answers a model change only by loading that type's defaults into those images. Each function
 * loads the defaults of a starting type first, then runs the shared open or take flow, which may
 * switch them again if the image names another type.
 */
#include "core/ComparedFile.h"

#include "core/FileCommands.h"
#include "core/InitialFile.h"
#include "model/ImageChecks.h"

namespace {

class DefaultsHost final : public ModelHost {
public:
    DefaultsHost(DocumentImages& file, const std::string& programDir) : file_(file), programDir_(programDir) {}
    void ChangeModel(int modelType) override { LoadModelDefaults(file_, modelType, programDir_); }

private:
    DocumentImages& file_;
    const std::string& programDir_;
};

} // namespace

FlowResult OpenComparedFile(DocumentImages& file, const std::string& path, const std::string& programDir,
                            int startModelType)
{
    DefaultsHost host(file, programDir);
    // The defaults must be in place before the open flow runs, because loading normalizes against
    // them.
    host.ChangeModel(startModelType);
    return OpenCloneFile(file, path, host);
}

void TakeComparedRegion(DocumentImages& images, const cmcEeprom& radio, const std::string& programDir)
{
    DefaultsHost host(images, programDir);
    // The starting type is the one the radio image names.
    host.ChangeModel(ModelTypeOfImage(radio));
    TakeRadioRegion(images, radio, host);
}
