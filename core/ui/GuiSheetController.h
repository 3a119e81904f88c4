#pragma once
// What the pages ask of the main controller: the user's font size, and whether a page of the
// main window is being built.
#include "core/indEnviron.h"
#include "sheets/SheetServices.h"

class GuiSheetController final : public SheetController {
public:
    explicit GuiSheetController(const indEnviron& settings) : settings_(settings) {}

    int FontSizePercentage() const override
    {
        return settings_.fontSizePercentage > 0 ? settings_.fontSizePercentage : FullFontSize;
    }
    bool PageBuild() const override { return pageBuild; }

    bool pageBuild = false;

private:
    const indEnviron& settings_;
};
