#pragma once
// The main controller as the cells see it: the document of indMain, and the state of the
// windows the GUI shows.
#include "model/CellServices.h"

class indMain;

class GuiCellController final : public CellController {
public:
    explicit GuiCellController(indMain& main) : main_(main) {}

    int ModelVariant() const override;
    cmcEeprom& CurrentImage() override;
    cmcFCache& ValueTexts() override;
    void RequestWarningCheck() override;
    bool IsModified() override;
    std::string CloneSerialNumber() const override;
    std::span<const std::uint8_t> CloneInfo() const override;
    // The memory channel window is not part of this build.
    bool ChannelWindowOpen() const override { return false; }

private:
    indMain& main_;
};
