#pragma once
// One page of cells. Nothing of its layout is compiled in: the sheet reads the overlay entries
// named after it (its style, its basic cell and its cells), makes one cell object per grid
// cell, sizes rows and columns from the cells' texts, restores the column widths the user
// saved and asks the cell handler for every cell's text. The model sheets derive from it and
// override its hooks; keys, mouse and the in-place editor come on top of the focus stepping
// and the cell actions here.
#include <QIcon>
#include <QList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cells/CellCounters.h"
#include "cells/cmcCellObj.h"
#include "model/cmcCellCapsule.h"
#include "model/indActiveCell.h"
#include "sheets/SheetRowPlan.h"
#include "sheets/SheetStyle.h"
#include "sheets/ui/CellFontCache.h"
#include "sheets/ui/CellPainter.h"
#include "sheets/ui/cuiCellPopupMenu.h"
#include "sheets/ui/cuiGrid.h"

class QFrame;
class QLabel;
class cmcGTex;
struct cmcEvent;

// One grid cell of a sheet: its cell object and its selection bits.
struct clsSheetCellId {
    static constexpr std::uint8_t InMultiSelection = 1;
    static constexpr std::uint8_t Marked = 2;
    static constexpr std::uint8_t LineMarked = 4;

    cmcCellObj cell;
    std::uint8_t flags = InMultiSelection;
};

class cuiSheet : public QWidget, public CellPaintSheet, public PopupMenuHost {
public:
    using CellHandler = std::int32_t (*)(void* context, cmcCellCapsule& capsule, int notify);

    // Only records what it is given; `owner` is the capsule of the cell that opened the sheet
    // (copied), `images` the marks' image list (not owned, may be null).
    cuiSheet(QWidget* parent, const cmcCellCapsule* owner, std::uint32_t initialCell, std::int32_t initialArgument,
             cmcGTex& store, std::string name, const QList<QIcon>* images);
    ~cuiSheet() override;
    cuiSheet(const cuiSheet&) = delete;
    cuiSheet& operator=(const cuiSheet&) = delete;

    // Builds or rebuilds the whole sheet and places the focus. The counters are kept.
    virtual void Build();
    virtual void SetCaption(const std::string& caption) { caption_ = caption; }
    virtual std::string Title() const { return style_.title; }
    virtual bool Printable() const { return !style_.noPrint; }

    void SetCellHandler(CellHandler handler, void* context);
    void SetPopup(bool popup) { popup_ = popup; }
    void SetFontHeight(int height) { fontHeight_ = height; }
    // A sheet built for a printer or a page bitmap measures its cells on that device, and its
    // margins and empty sizes grow by the printer's dots per screen pixel.
    void SetPrintDevice(QPaintDevice* device, double scale);
    void SetRememberedFocus(int col, int row, int leftCol, int topRow);
    void SetDescriptor(const std::string& descriptor) { descriptor_ = descriptor; }

    cuiGrid& Grid() { return *grid_; }
    const std::string& Caption() const { return caption_; }
    const std::string& Descriptor() const { return descriptor_; }
    const std::string& Name() const { return name_; }
    const SheetStyle& Style() const { return style_; }
    // The title bar's label; nullptr without a title.
    QLabel* TitleLabel() const { return titleLabel_; }
    // What the sheet needs to show every column and row without scrolling.
    QSize NeededSize() const;

    const std::vector<clsSheeRowAtr>& RowTable() const { return rows_.rows; }
    const clsSheetCellId& CellIdAt(GridCell cell) const;
    CellCounters& Counters() { return counters_; }
    const cmcCellObj& BasicCell() const { return basic_; }
    GridCell FirstSelectable() const { return firstSelectable_; }
    bool IsSelectable(GridCell cell) const;

    // Moves the focus to the next selectable cell in the direction, when there is one.
    bool StepFocus(int dCol, int dRow);

    // CellPaintSheet
    bool CellsReady() const override { return !building_ && !cells_.empty(); }
    cmcCellObj& CellAt(GridCell cell) override;
    bool IsSelected(GridCell cell) const override;
    void HandlePaint(cmcCellCapsule& capsule) override;
    void SelectionPainted() override {}
    void RepaintTied(GridCell cell) override { grid_->InvalidateCell(cell.col, cell.row); }

    // PopupMenuHost
    const cmcCellObj* FocusedCell() const override;
    void ActOnFocusedCell(std::int32_t command) override;

protected:
    // Hooks of the model sheets.
    // One group of a row-attribute line; derived sheets handle theirs and pass the rest on.
    virtual void RowGroup(std::string_view group);
    virtual void LoadCells();
    virtual void CountRows(const std::vector<std::string>& lines);
    virtual void FillCells(const std::vector<std::string>& lines);
    virtual void BeforeRow(int /*row*/) {}
    virtual void BeforeCell(int /*col*/, int /*row*/) {}
    // Added to the text height of an "H" cell; the top page fits tighter.
    virtual double FitHeightAddition() const;
    // Whether a column built with no width cannot take the focus.
    virtual bool ZeroWidthUnselectable() const { return false; }
    // Rows that may be added after the build, for sizing the cell array.
    virtual int AddableRows() const { return 0; }
    virtual void FocusChanged(GridCell /*cell*/) {}
    virtual void LoadColumnWidths();
    virtual void SaveColumnWidths();

    // Inserts rows at `at`, each a copy of the row above with its arguments one higher and
    // outside multi-selection.
    void InsertRows(int at, int count);
    // Removes rows from `at` on; the first row stays.
    void RemoveRows(int at, int count);
    void SetRowInMultiSelection(int row, bool in);

    cmcGTex& Store() const { return store_; }

    SheetRowPlan rows_;
    bool printing_ = false;

private:
    static void OnEvent(void* context, const cmcEvent& event);
    // Repaints the bound cells that match (events 13 to 18).
    void RepaintWhere(const std::function<bool(const cmcCellObj&)>& match);
    void ApplyStyle();
    void MakeTitleBar();
    void MakeGrid();
    void SetUpBasicCell();
    void FillRow(const std::vector<std::string>& lines, int row);
    void RepeatRow(int row);
    void FitCell(GridCell at);
    void ApplyColumnWidths();
    void HookGrid();
    void ReleaseGrid();
    void PlaceInitialFocus();
    void DrawCell(QPainter& painter, GridCell cell, const QRect& rect);
    void ClampColumnWidths();
    void SetRowHeights(const std::vector<int>& heights);
    // The columns whose widths are kept: selectable in the first non-fixed row.
    std::vector<int> KeptColumns() const;
    std::string RegistryName();
    std::size_t Index(GridCell cell) const;
    void CheckCell(GridCell cell) const;

    cmcGTex& store_;
    std::string name_;
    std::optional<cmcCellCapsule> owner_;
    const QList<QIcon>* images_;
    CellHandler handler_ = nullptr;
    void* handlerContext_ = nullptr;
    std::uint32_t initialCell_;
    std::int32_t initialArgument_;
    std::string caption_;
    std::string descriptor_;
    bool building_ = false;
    bool popup_ = false;
    int fontHeight_ = 0;
    double printScale_ = 1.0;
    int rememberedCol_ = -1;
    int rememberedRow_ = -1;
    int rememberedLeft_ = -1;
    int rememberedTop_ = -1;
    SheetStyle style_;
    GridCell firstSelectable_{0, 0};
    QFrame* titleBar_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    QFrame* gridPanel_ = nullptr;
    cuiGrid* grid_ = nullptr;
    std::unique_ptr<cuiCellPopupMenu> popupMenu_;
    bool loadingWidths_ = false;
    CellCounters counters_{};
    cmcCellObj basic_;
    std::vector<clsSheetCellId> cells_;
    int cols_ = 0;
    indActiveCell activeCell_;
    CellFontCache fonts_;
};
