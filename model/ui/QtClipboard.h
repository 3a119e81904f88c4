#pragma once
// The system clipboard for the cells that copy text.
#include "model/CellServices.h"

class QtClipboard final : public TextClipboard {
public:
    // Overlay texts are Windows-1252; the clipboard gets them as Unicode.
    void SetText(const std::string& text) override;
    std::string Text() const override;
};
