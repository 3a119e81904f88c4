#pragma once
// One page of cells. Nothing of its layout is compiled in: the sheet reads the overlay entries
// named after it (its style, its basic cell and its cells), makes one cell object per grid
// cell, sizes rows and columns from the cells' texts, restores the column widths the user
// saved and asks the cell handler for every cell's text. The model sheets derive from it and
// override its hooks. Keys, the mouse and the in-place editor drive it: the focus goes only to
// selectable cells, actions reach the focused cell through the cell handler, and the handler's
// answer moves the focus, repeats a key, opens the editor, marks a block or redraws.
// Its work is kept by what it does: the build and the cell array in cuiSheet.cpp, the layout
// (rows, cells, fitted sizes) in cuiSheetLayout.cpp, the drawing in cuiSheetDrawing.cpp, the
// document binding (handler, capsules, repaints) in cuiSheetBinding.cpp, the focus and the
// marks in cuiSheetFocus.cpp, the in-place editor in cuiSheetEditor.cpp and keys, mouse and
// actions in cuiSheetInteraction.cpp; the widgets around the grid are a SheetFrame, the kept
// widths a SheetColumnWidths and the handler with its context a SheetCellBinding.
#include <QIcon>
#include <QList>
#include <QPointer>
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
#include "sheets/MarkedBlock.h"
#include "sheets/RedrawScopeMatch.h"
#include "sheets/SheetCellId.h"
#include "sheets/SheetRowPlan.h"
#include "sheets/SheetStyle.h"
#include "sheets/ShownColumns.h"
#include "sheets/UnavailableRows.h"
#include "sheets/ui/CellFontCache.h"
#include "sheets/ui/CellPainter.h"
#include "sheets/ui/SheetCellBinding.h"
#include "sheets/ui/SheetColumnWidths.h"
#include "sheets/ui/SheetFrame.h"
#include "sheets/ui/cuiCellEditor.h"
#include "sheets/ui/cuiCellPopupMenu.h"
#include "sheets/ui/cuiGrid.h"

class QLabel;
class cmcGTex;
struct cmcEvent;

class cuiSheet : public QWidget, public CellPaintSheet, public PopupMenuHost {
public:
    using CellHandler = SheetCellBinding::CellHandler;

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
    // A page with nothing it can edit left shows only its note and does not print.
    virtual bool Printable() const { return !style_.noPrint && !unavailable_.nothingLeft; }

    void SetCellHandler(CellHandler handler, void* context);
    void SetPopup(bool popup) { popup_ = popup; }
    void SetFontHeight(int height) { fontHeight_ = height; }
    // A sheet built for a printer or a page bitmap measures its cells on that device, and its
    // margins and empty sizes grow by the printer's dots per screen pixel; the widths the user
    // saved on screen are multiplied by `savedWidthFactor` (PrintedColumnWidth.h).
    void SetPrintDevice(QPaintDevice* device, double scale, double savedWidthFactor);
    void SetRememberedFocus(int col, int row, int leftCol, int topRow);
    void SetDescriptor(const std::string& descriptor) { descriptor_ = descriptor; }
    // The bank of the rows the sheet shows, handed to the cell handler in every capsule; a sheet
    // opened by a cell starts with that cell's bank.
    virtual void SetBank(std::int32_t bank) { binding_.SetBank(bank); }

    cuiGrid& Grid() { return *grid_; }
    const std::string& Caption() const { return caption_; }
    const std::string& Descriptor() const { return descriptor_; }
    const std::string& Name() const { return name_; }
    const SheetStyle& Style() const { return style_; }
    // The title bar's label; nullptr without a title.
    QLabel* TitleLabel() const { return frame_.TitleLabel(); }
    // What the sheet needs to show every column and row without scrolling.
    QSize NeededSize() const;

    const std::vector<clsSheeRowAtr>& RowTable() const { return rows_.rows; }
    const clsSheetCellId& CellIdAt(GridCell cell) const;
    CellCounters& Counters() { return counters_; }
    const cmcCellObj& BasicCell() const { return basic_; }
    GridCell FirstSelectable() const { return firstSelectable_; }
    bool IsSelectable(GridCell cell) const;

    // Keyboard steps: |dCol| steps left or right, else |dRow| steps up or down, each to the next
    // selectable cell (FocusStep.h); they update the remembered position. True when the focus
    // moved.
    bool StepFocus(int dCol, int dRow);
    // Moves the focus without asking the focus-change handler, then updates the marks and the
    // popup menu.
    void FocusCell(GridCell cell, bool show = true);
    // Focuses the selectable cell bound to the three values; false when there is none.
    bool FocusMatching(std::uint32_t category, std::uint32_t cell, std::int32_t argument);
    // Hands the cell an action: a key, a popup-menu command or, with `input`, the editor's
    // text; follows the handler's jump, repeat key, editor and selection.
    void ActOnCell(GridCell cell, std::int32_t key, std::int32_t command,
                   const std::optional<std::string>& input = std::nullopt);
    // Repaints the visible cells the scope selects, compared with the cell that acted last.
    void RedrawScope(int scope);
    // Commits an open in-place editor (event 21 does the same).
    void CommitEditor();
    // The in-place editor while it is open, else nullptr.
    cuiCellEditor* InPlaceEditor() const;
    const MarkedBlock& Marks() const { return marks_; }

    // CellPaintSheet
    bool CellsReady() const override { return !building_ && !cells_.empty(); }
    cmcCellObj& CellAt(GridCell cell) override;
    bool IsSelected(GridCell cell) const override;
    void HandlePaint(cmcCellCapsule& capsule) override;
    void SelectionPainted() override;
    void RepaintTied(GridCell cell) override { grid_->InvalidateCell(cell.col, cell.row); }

    // PopupMenuHost
    const cmcCellObj* FocusedCell() const override;
    std::int32_t Bank() const override { return binding_.Bank(); }
    void ActOnFocusedCell(std::int32_t command) override;

protected:
    // Hooks of the model sheets.
    // One group of a row-attribute line; derived sheets handle theirs and pass the rest on.
    virtual void RowGroup(std::string_view group);
    virtual void BeforeRow(int /*row*/) {}
    virtual void BeforeCell(int /*col*/, int /*row*/) {}
    // Added to the text height of an "H" cell; the top page fits tighter.
    virtual double FitHeightAddition() const;
    // Whether a column built with no width cannot take the focus.
    virtual bool ZeroWidthUnselectable() const { return false; }
    // Rows that may be added after the build, for sizing the cell array.
    virtual int AddableRows() const { return 0; }
    virtual void FocusChanged(GridCell /*cell*/) {}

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
    // Rows a page key or an editor's page commit steps.
    static constexpr int PageSteps = 10;

    // ---- build (cuiSheet.cpp)
    void ApplyStyle();
    // Throws away the grid's hooks, the editor and the popup menu of the last build.
    void ReleaseGrid();
    void PlaceInitialFocus();
    void FocusFirstSelectable();
    std::size_t Index(GridCell cell) const;
    void CheckCell(GridCell cell) const;

    // ---- layout (cuiSheetLayout.cpp)
    void SetUpBasicCell();
    void LoadCells();
    void CountRows(const std::vector<std::string>& lines);
    // Unless the settings show them, rows of only settings without a place go (UnavailableRows.h).
    void LeaveOutUnavailableRows(const std::vector<std::string>& lines);
    void MakeUnavailableNote();
    void FillCells(const std::vector<std::string>& lines);
    void FillRow(const std::vector<std::string>& lines, int row);
    void RepeatRow(int row);
    void FitCell(GridCell at);
    void FitColumn(int col);
    // The widest line and the height of a text in the cell's font.
    QSize TextExtent(const cmcCellObj& cell, const std::string& text);
    void SetRowHeights(const std::vector<int>& heights);
    // The columns whose widths are kept: selectable in the first non-fixed row.
    std::vector<int> KeptColumns() const;
    ColumnWidthUse WidthUse() const;
    // Fixes the fixed rows, which decide the kept columns, and restores their widths.
    void ApplyColumnWidths();

    // ---- drawing (cuiSheetDrawing.cpp)
    void DrawCell(QPainter& painter, GridCell cell, const QRect& rect);
    // The text the cell paints, which may differ from what it shows to an action.
    std::string PaintedText(GridCell at);
    // Why the cell carries its marks, as painting finds them; empty for an unmarked cell.
    std::string MarkReasonAt(GridCell at);

    // ---- document binding (cuiSheetBinding.cpp)
    static void OnEvent(void* context, const cmcEvent& event);
    static void RedrawCallback(void* data, int scope);
    void PrepareCapsule(cmcCellCapsule& capsule, GridCell cell);
    // The text the cell shows: its own, or what its behaviour gives.
    std::string ShownText(GridCell at);
    // Repaints the bound cells that match (events 13 to 18).
    void RepaintWhere(const std::function<bool(const cmcCellObj&)>& match);

    // ---- focus and marks (cuiSheetFocus.cpp)
    // Steps without touching the remembered position (wheel, timed scroll); `keyboard` steps do.
    bool StepBy(int dCol, int dRow, bool keyboard);
    bool AllowFocus(GridCell target);
    void FocusMoved(GridCell from, GridCell to);
    // The focused cell's mark reason in the status line.
    void TellMarkReason(GridCell at);
    // The cell itself when selectable; for a cell tied to the left the selectable cell it acts for.
    GridCell ActingCellOf(GridCell cell) const;
    GridCell FirstSelectableOfRow(int row) const;
    MarkField MarkCells();
    void UpdateMarks(GridCell from, GridCell to);
    void ClearMarkedRange();
    void FollowSelection(const cmcCellCapsule& capsule);

    // ---- in-place editor (cuiSheetEditor.cpp)
    static void EditorCallback(void* data, cmcCellCapsule& capsule);
    void ShowEditor(GridCell cell, const cmcCellCapsule& capsule);
    void EditorExit(cuiCellEditor::Exit how);
    void DetachEditor();

    // ---- keys, mouse and actions (cuiSheetInteraction.cpp)
    void HookGrid();
    // One action without its repeats; returns the handler's repeat key.
    std::int32_t ActOnce(GridCell cell, std::int32_t key, std::int32_t command,
                         const std::optional<std::string>& input);
    std::int32_t ChooseInPopup(GridCell cell, std::int32_t key);
    bool KeyDown(QKeyEvent& event);
    // A step by a key; the help follows the focus.
    bool KeyStep(int dCol, int dRow);
    bool Wheel(QWheelEvent& event);
    void MouseDown(QMouseEvent& event, GridCell cell);
    void MouseMove(GridCell cell);
    void MouseUp(QMouseEvent& event, GridCell cell);
    void DoubleClick(QMouseEvent& event, GridCell cell);
    void ShowHelp();

    cmcGTex& store_;
    std::string name_;
    SheetCellBinding binding_;
    SheetFrame frame_;
    SheetColumnWidths columnWidths_;
    std::uint32_t initialCell_;
    std::int32_t initialArgument_;
    std::string caption_;
    std::string descriptor_;
    bool building_ = false;
    bool popup_ = false;
    int fontHeight_ = 0;
    double printScale_ = 1.0;
    double savedWidthFactor_ = 1.0;
    int rememberedCol_ = -1;
    int rememberedRow_ = -1;
    int rememberedLeft_ = -1;
    int rememberedTop_ = -1;
    SheetStyle style_;
    GridCell firstSelectable_{0, 0};
    UnavailableRows unavailable_;
    ShownColumns shownColumns_;
    cuiGrid* grid_ = nullptr;
    std::unique_ptr<cuiCellPopupMenu> popupMenu_;
    std::vector<int> valueWidths_;  // per column, the width its bound cells' values need
    CellCounters counters_{};
    cmcCellObj basic_;
    std::vector<clsSheetCellId> cells_;
    int cols_ = 0;
    CellFontCache fonts_;

    GridCell navigation_ = NoCell;   // where keyboard steps left the focus
    MarkedBlock marks_;
    bool programmaticFocus_ = false;
    bool stepAfterCommit_ = false;  // the status line of a commit outlives the step its key makes
    bool mouseHeld_ = false;         // the left button, which extends the marked block
    QPointer<cuiCellEditor> editor_; // a child of the grid, so it goes with a rebuild
    GridCell edited_ = NoCell;
    CellBinding acting_;             // the cell of the last action, for redraw scopes
    CellRect actingRect_;
};
