#pragma once
// What the pages ask of the main controller: the user's font size, whether a page of the main
// window is being built, and whether pages show the settings this version cannot edit.
#include <utility>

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
    bool TakeColumnWidthReset() override { return std::exchange(columnWidthReset, false); }
    bool ShowUnavailable() const override { return settings_.showUnavailable != 0; }

    bool pageBuild = false;
    // Set by a change of language, taken by the first page built after it.
    bool columnWidthReset = false;

private:
    const indEnviron& settings_;
};
