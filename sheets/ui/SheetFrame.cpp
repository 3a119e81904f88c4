/*
 * Builds and discards the widgets a sheet stacks in a vertical layout with no margins or spacing:
 * an optional title bar at the top, an optional note under it, and the framed grid panel, which
 * takes the stretch. Clear must run before a rebuild, because the Make methods overwrite the
 * stored pointers without deleting what they held. MakeNote needs MakeGrid to have run first,
 * since it shows or hides the grid panel.
 */
#include "sheets/ui/SheetFrame.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "cells/ui/CellQtLook.h"
#include "platform/ui/Cp1252.h"
#include "sheets/ui/cuiGrid.h"

namespace {

constexpr int TitleBevel = 2;
constexpr int TitlePadding = 8;
constexpr int PopupBevel = 1;
constexpr int PopupBorder = 2;
constexpr int PageBorder = 1;
constexpr int LoweredBevel = 2;
constexpr int NoteMargin = 4;

} // namespace

SheetFrame::SheetFrame(QWidget& sheet) : sheet_(sheet), layout_(new QVBoxLayout(&sheet))
{
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
}

void SheetFrame::Clear()
{
    // Deleting the bar also deletes the label inside it, which is why titleLabel_ is only reset
    // here.
    delete titleBar_;
    delete gridPanel_;
    delete note_;
    titleBar_ = nullptr;
    titleLabel_ = nullptr;
    gridPanel_ = nullptr;
    note_ = nullptr;
}

void SheetFrame::MakeTitleBar(const SheetStyle& style, const std::string& title)
{
    // An empty style title means no bar, whatever the title text holds.
    if (style.title.empty())
        return;
    titleBar_ = new QFrame(&sheet_);
    titleBar_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    titleBar_->setLineWidth(TitleBevel);
    titleLabel_ = new QLabel(FromCp1252(title), titleBar_);
    titleLabel_->setTextFormat(Qt::PlainText);
    titleLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The colours go on the label's palette and auto-fill is on, so the label paints the bar's
    // background itself.
    QPalette palette = titleLabel_->palette();
    palette.setColor(QPalette::Window, CellColorToQColor(style.titleColor, palette));
    if (style.titleFont) {
        titleLabel_->setFont(CellFontToQFont(*style.titleFont));
        // A title font's colour replaces the palette's text colour and then passes through
        // ReadableTextOn like any other.
        palette.setColor(QPalette::WindowText, CellColorToQColor(style.titleFont->color, palette));
    }
    // Readable on its bar in a dark palette as in a light one.
    palette.setColor(QPalette::WindowText,
                     ReadableTextOn(palette.color(QPalette::WindowText), palette.color(QPalette::Window)));
    titleLabel_->setPalette(palette);
    titleLabel_->setAutoFillBackground(true);
    auto* barLayout = new QVBoxLayout(titleBar_);
    barLayout->setContentsMargins(TitleBevel, TitleBevel, TitleBevel, TitleBevel);
    barLayout->addWidget(titleLabel_);
    // The height is the font's line height plus one bevel and the padding: a 16-pixel font gives
    // 16 + 2 + 8 = 26.
    titleBar_->setFixedHeight(titleLabel_->fontMetrics().height() + TitleBevel + TitlePadding);
    // Inserted at index 0, so the bar sits above whatever the layout already holds.
    layout_->insertWidget(0, titleBar_);
}

cuiGrid& SheetFrame::MakeGrid(GridFrameKind kind)
{
    gridPanel_ = new QFrame(&sheet_);
    // Only a popup gets an inner margin between its bevel and the grid; the other kinds put the
    // grid directly inside the frame.
    int margin = 0;
    switch (kind) {
    case GridFrameKind::Popup:
        gridPanel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
        gridPanel_->setLineWidth(PopupBevel);
        margin = PopupBorder;
        break;
    case GridFrameKind::PageBitmap:
        gridPanel_->setFrameStyle(QFrame::Box | QFrame::Plain);
        gridPanel_->setLineWidth(PageBorder);
        break;
    case GridFrameKind::Screen:
        gridPanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        gridPanel_->setLineWidth(LoweredBevel);
        break;
    }
    auto* panelLayout = new QVBoxLayout(gridPanel_);
    panelLayout->setContentsMargins(margin, margin, margin, margin);
    auto* grid = new cuiGrid(gridPanel_);
    // The grid draws no frame of its own; the panel supplies it.
    grid->setFrameShape(QFrame::NoFrame);
    panelLayout->addWidget(grid);
    // Stretch 1 gives the panel all the height that the bar and the note leave.
    layout_->addWidget(gridPanel_, 1);
    return *grid;
}

void SheetFrame::MakeNote(const std::string& text, bool alone)
{
    note_ = new QLabel(FromCp1252(text), &sheet_);
    note_->setTextFormat(Qt::PlainText);
    note_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    note_->setContentsMargins(NoteMargin, NoteMargin, NoteMargin, NoteMargin);
    // The note goes right after the title bar when there is one, and at the top otherwise.
    layout_->insertWidget(titleBar_ ? 1 : 0, note_);
    gridPanel_->setVisible(!alone);
}
