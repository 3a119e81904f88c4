#pragma once
// A sheet built again from its overlay definition on a hidden host, for a printer or for the
// preview's page bitmap: its cells are measured on that device at its scale, and it draws the
// tiles of its pages there with the same painter as the screen.
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "print/PageBands.h"
#include "sheets/ui/CellFontCache.h"
#include "sheets/ui/cuiSheet.h"

class QPainter;

// Makes the sheet a descriptor names on a host (the controller's sheet classes).
using SheetFactory = std::function<std::unique_ptr<cuiSheet>(QWidget* host, const std::string& descriptor)>;

// Where pages go: a printer, or a bitmap at screen resolution.
struct PageDevice {
    QPaintDevice* device = nullptr;
    int dpi = 0;        // vertical resolution, used for both axes
    double scale = 1.0; // device dots per screen pixel, whole
};

// The resolution of the screen the preview shows pages on.
int ScreenPpi();

class PrintedSheet {
public:
    // Builds the sheet with the cell font at the print font size `fontPoints` on the device;
    // the column widths the user saved are scaled for that font and device.
    PrintedSheet(QWidget* owner, const SheetFactory& makeSheet, const std::string& descriptor,
                 const PageDevice& device, int fontPoints);
    ~PrintedSheet();
    PrintedSheet(const PrintedSheet&) = delete;
    PrintedSheet& operator=(const PrintedSheet&) = delete;

    // Destroys the sheet and builds it again with another font height in pixels (negative:
    // the character height).
    void Rebuild(int fontHeight);
    // The font height of the last build.
    int FontHeight() const { return fontHeight_; }

    cuiSheet& Sheet() { return *sheet_; }
    // Column widths, row heights and fixed lines as built.
    PagedGrid Grid() const;
    // Whether a page may end before the column: none of its cells in the fixed rows is joined to the left.
    bool BreakBefore(int col);
    // The font of the sheet's basic cell.
    QFont Font() const;
    // Draws the tile's cells, with the sizes of `grid` (the built ones, or stretched).
    void DrawTile(QPainter& painter, const PagedGrid& grid, const TileLayout& tile);

private:
    void Build(int fontHeight);

    QWidget* owner_;
    const SheetFactory& makeSheet_;
    std::string descriptor_;
    PageDevice device_;
    double savedWidthFactor_;
    int fontHeight_ = 0;
    std::unique_ptr<QWidget> host_;
    std::unique_ptr<cuiSheet> sheet_;
    CellFontCache fonts_;
};
