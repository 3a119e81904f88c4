#pragma once
// While an object of this class lives, the cells see `image` under the model type given, with the
// program's cell families and no window (so no status line either); the services in place before
// are put back after.
#include "core/ImageCellController.h"
#include "model/CellEvents.h"
#include "model/CellFamilies.h"
#include "model/ModelType.h"

class ImageCellScope {
public:
    ImageCellScope(cmcEeprom& image, int modelType, cmcFCache& valueTexts)
        : controller_(image, static_cast<int>(ModelOf(modelType)), valueTexts),
          previous_(Cells::Install({&controller_, &ProgramCellBehaviours()}))
    {
    }
    ~ImageCellScope() { Cells::Install(previous_); }
    ImageCellScope(const ImageCellScope&) = delete;
    ImageCellScope& operator=(const ImageCellScope&) = delete;

private:
    ImageCellController controller_;
    CellServices previous_;
    StatusLineMuted muted_;
};
