#pragma once
// The cells' controller over an image no window shows (a document the tool checks, an image
// being compared): the model type given, nothing open, nothing read from a radio, no refresh
// waited for.
#include "model/CellServices.h"

class ImageCellController final : public CellController {
public:
    ImageCellController(cmcEeprom& image, int modelType, cmcFCache& valueTexts)
        : image_(image), modelType_(modelType), valueTexts_(valueTexts)
    {
    }

    int ModelVariant() const override { return modelType_; }
    cmcEeprom& CurrentImage() override { return image_; }
    cmcFCache& ValueTexts() override { return valueTexts_; }
    void RequestWarningCheck() override {}
    void ActionEnded(const ActedCell&) override {}
    std::string CloneSerialNumber() const override { return {}; }
    std::span<const std::uint8_t> CloneInfo() const override { return {}; }
    bool ChannelWindowOpen() const override { return false; }

private:
    cmcEeprom& image_;
    int modelType_;
    cmcFCache& valueTexts_;
};
