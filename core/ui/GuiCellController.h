#pragma once
// The main controller as the cells see it: the document of indMain, and the state of the
// windows the GUI shows.
#include "model/CellServices.h"

class MainChannelWindow;
class indMain;

class GuiCellController final : public CellController {
public:
    explicit GuiCellController(indMain& main) : main_(main) {}

    int ModelVariant() const override;
    cmcEeprom& CurrentImage() override;
    cmcFCache& ValueTexts() override;
    void RequestWarningCheck() override;
    void ActionEnded(const ActedCell& acted) override;
    std::string CloneSerialNumber() const override;
    std::span<const std::uint8_t> CloneInfo() const override;
    bool ChannelWindowOpen() const override;

    void SetChannelWindow(const MainChannelWindow* window) { channelWindow_ = window; }

private:
    indMain& main_;
    const MainChannelWindow* channelWindow_ = nullptr;
};
