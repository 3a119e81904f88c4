#pragma once
// The widgets a sheet stacks around its grid: the title bar, the panel that frames the grid (a
// raised bevel in a popup, a plain box on a built page bitmap, a lowered bevel on screen) and
// the note about settings the page cannot edit. A rebuild throws them away and makes them anew.
#include <string>

#include "sheets/SheetStyle.h"

class QFrame;
class QLabel;
class QVBoxLayout;
class QWidget;
class cuiGrid;

enum class GridFrameKind { Popup, PageBitmap, Screen };

class SheetFrame {
public:
    // `sheet` holds the frame's widgets in a vertical layout the frame makes.
    explicit SheetFrame(QWidget& sheet);

    // Deletes the widgets of the last build.
    void Clear();
    // A bar over the grid with the title in the style's colours; none for an empty title.
    void MakeTitleBar(const SheetStyle& style, const std::string& title);
    // The panel and the grid inside it, which takes the room left.
    cuiGrid& MakeGrid(GridFrameKind kind);
    // The note's line under the title; `alone` hides the grid behind it.
    void MakeNote(const std::string& text, bool alone);

    QLabel* TitleLabel() const { return titleLabel_; }
    // The widget whose font the grid's cells start from.
    QFrame& GridPanel() const { return *gridPanel_; }

private:
    QWidget& sheet_;
    QVBoxLayout* layout_;
    QFrame* titleBar_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    QFrame* gridPanel_ = nullptr;
    QLabel* note_ = nullptr;
};
