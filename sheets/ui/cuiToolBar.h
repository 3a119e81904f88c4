#pragma once
// The toolbar built from the overlay: rows of buttons, each a cell whose image is the button's
// icon and whose display text is its hint. Choosing a button runs its cell; a refresh (event 20)
// asks every cell whether its button is held down (Flag0) or disabled (Flag2) and shows or hides
// the toolbar by the "Toolbar Visible" setting.
#include <QList>
#include <QWidget>
#include <string>
#include <vector>

#include "sheets/ToolbarLayout.h"
#include "sheets/cmcMenuTree.h"

class QAction;
class QEvent;
class QIcon;
class QToolBar;
class QVBoxLayout;
struct cmcEvent;

class cuiToolBar : public QWidget {
public:
    static constexpr int Indent = 4;          // pixels before the first button of a row
    static constexpr int SeparatorWidth = 8;  // a "-" line

    // `visibleSetting` is the "Toolbar Visible" setting (not 0: shown), read at every refresh;
    // without one the toolbar stays visible.
    cuiToolBar(QWidget* parent, cmcGTex& store, std::string prefix, const QList<QIcon>& images,
               const int* visibleSetting = nullptr);
    ~cuiToolBar() override;

    // Replaces the buttons with those of the body. Without a click, a button runs its cell with
    // the focused sheet cell as parent.
    void Build(MenuClick click = {});
    void Refresh();

    // The rows of buttons, top first.
    const std::vector<QToolBar*>& Rows() const { return rows_; }
    // The button action of each button line, in line order.
    const std::vector<QAction*>& ButtonActions() const { return buttons_; }

private:
    static void OnEvent(void* context, const cmcEvent& event);
    static void DefaultClick(void* data, cmcCellObj& cell);

    // A button's hint names what it would do now, as its menu item does (the undo step's name,
    // costly to make, only when the hint is about to show).
    bool eventFilter(QObject* watched, QEvent* event) override;

    QToolBar* AddRow();
    void AddButton(QToolBar* row, cmcCellObj& cell, MenuClick click);

    cmcGTex& store_;
    std::string prefix_;
    const QList<QIcon>& images_;
    const int* visibleSetting_;
    QVBoxLayout* layout_;
    ToolbarLayout layoutCells_;
    std::vector<QToolBar*> rows_;
    std::vector<QAction*> buttons_;      // parallel to the button entries
    std::vector<cmcCellObj*> buttonCells_;
};
