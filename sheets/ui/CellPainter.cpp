/*
 * Paints one grid cell through a single path shared by screen and print. PaintCell widens the
 * rectangle over the cells joined to the left and decides the selection from the cell actually at
 * the position. It then takes colour, look and text from the group's first cell, and draws in a
 * fixed order: background, lines, content, marks. A bound cell's text first passes through the
 * sheet's paint handler in a capsule, which may rewrite the text and font colour or ask for
 * segment text. Printing switches to print colours and drawn marks, while the screen uses palette
 * highlights and images.
 */
#include "sheets/ui/CellPainter.h"

#include <QPainter>
#include <QPolygon>
#include <QStringList>

#include "cells/cmcCellObj.h"
#include "cells/ui/CellQtLook.h"
#include "model/cmcCellCapsule.h"
#include "platform/ui/Cp1252.h"
#include "sheets/MarkPlacement.h"
#include "sheets/MarkShapes.h"
#include "sheets/TextPlacement.h"
#include "sheets/ui/CellFontCache.h"
#include "sheets/ui/QtGridRect.h"
#include "sheets/ui/SegmentTextPainter.h"
#include "sheets/ui/cuiGrid.h"

namespace {

constexpr std::uint32_t ColorHighlight = SystemColor(13);
constexpr std::uint32_t ColorHighlightText = SystemColor(14);
constexpr std::uint32_t ColorSilver = RgbColor(192, 192, 192);
constexpr int PrintedMarkDivisor = 2; // a printed mark is half the cell high
constexpr int DefaultImageSize = 16;

// Tenths of the height above the lower right line: "Q" draws the lower 30 %.
constexpr int LowerLineStart = 7;
constexpr int LineTenths = 10;

// One cell being drawn: where, in which state, with which colours.
struct CellDraw {
    CellPaintTarget& target;
    CellPaintSheet& sheet;
    GridCell at;
    QRect rect;              // widened over the cells joined to it
    cmcCellObj* content;     // the cell whose look and text fill the rectangle
    bool selected = false;
    // Set by FillBackground and read afterwards by the text colour rules, so the background must
    // be filled before content is drawn.
    std::uint32_t background = 0;
    std::uint32_t fontColor = 0;
};

QColor ToColor(const CellDraw& draw, std::uint32_t color) { return CellColorToQColor(color, draw.target.palette); }

bool JoinedToLeft(CellPaintSheet& sheet, GridCell cell) { return sheet.CellAt(cell).look.joinedLeft; }

// Widens the rectangle over the cells this one is joined to and returns the group's first cell.
GridCell Join(CellDraw& draw)
{
    GridCell first = draw.at;
    // Each step left adds that column's width; a cell at column 3 joined to 2, which is joined to
    // 1, grows left by the widths of columns 2 and 1 and returns column 1.
    while (first.col > 0 && JoinedToLeft(draw.sheet, first)) {
        --first.col;
        draw.rect.setLeft(draw.rect.left() - draw.target.geometry->cols.Size(first.col));
    }
    return first;
}

bool DrawnSelected(const CellDraw& draw)
{
    if (draw.sheet.IsSelected(draw.at))
        return true;
    // Here content is still the cell at the painted position, because PaintCell switches to the
    // group's first cell only after this call.
    if (!draw.content->look.tiedLeft || draw.at.row != draw.target.focusedRow)
        return false;
    // A cell tied left on the focused row takes the selection of the nearest selectable cell to
    // its left, even when that one is unselected.
    for (int col = draw.at.col - 1; col >= 0; --col)
        if (draw.sheet.CellAt({col, draw.at.row}).look.selectable)
            return draw.sheet.IsSelected({col, draw.at.row});
    return false;
}

std::uint32_t ScreenBackground(CellDraw& draw)
{
    const CellPaintTarget& target = draw.target;
    // While the editor is shown, a selected cell keeps its ordinary background.
    if (draw.selected && !target.editorVisible) {
        if (target.gridFocused || target.popup)
            return ColorHighlight;
        return target.highlight.unfocused;
    }
    // The row tint applies only to non-fixed columns of the focused row, and never in a popup.
    const bool tinted = target.colorSelectLine && draw.at.row == target.focusedRow &&
                        draw.at.col >= target.geometry->cols.Fixed() && !target.popup;
    return tinted ? target.highlight.rowTint : draw.content->color;
}

void FillBackground(CellDraw& draw)
{
    const std::uint32_t color = draw.content->color;
    if (draw.target.printing) {
        draw.background = PrintBackground(color);
        // A white print background is left unfilled.
        if (draw.background != PrintWhite)
            draw.target.painter->fillRect(draw.rect, ToColor(draw, draw.background));
        return;
    }
    draw.background = ScreenBackground(draw);
    // The sheet hears of it only when a highlight was actually drawn on screen.
    if (draw.selected && !draw.target.editorVisible)
        draw.sheet.SelectionPainted();
    draw.target.painter->fillRect(draw.rect, ToColor(draw, draw.background));
}

void DrawLines(const CellDraw& draw, bool rightAllowed)
{
    const CellLook& look = draw.content->look;
    const QRect& r = draw.rect;
    const QColor color = ToColor(draw, LineColor(draw.content->color, draw.target.printing));
    QPainter& painter = *draw.target.painter;
    if (look.bottomLine)
        painter.fillRect(r.left(), r.bottom(), r.width(), 1, color);
    if (look.topLine)
        painter.fillRect(r.left(), r.top(), r.width(), 1, color);
    // The right line is suppressed when the next column is joined to this one, so the joined group
    // shows one edge.
    if (!rightAllowed || look.rightLine == RightLine::None)
        return;
    // For a 20-pixel-high rectangle, top becomes r.top() + 14, and the line runs from there to
    // r.bottom(), six pixels long.
    const int top = look.rightLine == RightLine::Full ? r.top() : r.top() + LowerLineStart * r.height() / LineTenths;
    painter.fillRect(r.right(), top, 1, r.bottom() - top + 1, color);
}

std::uint32_t OverriddenTextColor(const CellDraw& draw)
{
    if (draw.target.printing)
        return PrintTextColor(draw.content->color);
    const std::uint32_t color = draw.fontColor;
    const bool onUnfocused = draw.selected && draw.background == draw.target.highlight.unfocused;
    const bool faint = color == ColorBtnFace || color == draw.target.highlight.unfocused ||
                       color == ColorSilver || color == ColorGrayText;
    // On the unfocused highlight, faint text colours would vanish, so they switch to the window
    // colour.
    return onUnfocused && faint ? ColorWindow : color;
}

// On screen, a cell's text reaches the minimum contrast on the cell's own background whatever
// the palette (greyed texts and placeholders would fade on light and dark ones alike); a
// selection keeps the colours its own rules give.
QColor TextPen(const CellDraw& draw)
{
    const QColor pen = ToColor(draw, OverriddenTextColor(draw));
    if (draw.target.printing || draw.selected)
        return pen;
    return ReadableTextOn(pen, ToColor(draw, draw.background));
}

// Draws the text lines and returns the right end of the last one.
int DrawText(const CellDraw& draw, const CachedFont& font, const QString& text)
{
    QPainter& painter = *draw.target.painter;
    const CellLook& look = draw.content->look;
    const QRect& r = draw.rect;
    const QStringList lines = text.split(QLatin1Char('\n'));
    const int lineHeight = font.metrics.height();
    const int height = lineHeight * static_cast<int>(lines.size());
    // The whole block of lines is placed vertically once; each line then steps down by the font
    // height.
    int y = CellTextTop(look.vAlign, look.bottomLine, r.top(), r.bottom(), height, draw.target.scale);
    painter.setFont(font.font);
    painter.setPen(TextPen(draw));
    int end = r.left();
    for (const QString& line : lines) {
        const int width = font.Width(line);
        const int x = LineLeft(look.hAlign, r.left(), r.right(), width, draw.target.scale);
        // A line that overruns the right edge is drawn clipped to the rectangle, and its end
        // counts as the rectangle's right edge.
        if (LineFits(x, width, r.right())) {
            // drawText takes a baseline, hence the ascent added to the line's top.
            painter.drawText(x, y + font.metrics.ascent(), line);
            end = x + width;
        } else {
            painter.save();
            painter.setClipRect(r, Qt::IntersectClip);
            painter.drawText(x, y + font.metrics.ascent(), line);
            painter.restore();
            end = r.right();
        }
        y += lineHeight;
    }
    return end;
}

void DrawPrintedMark(QPainter& painter, bool outOfRange, int x, int bottom, int size)
{
    painter.save();
    // Translating makes the mark shapes' points relative to the mark's top-left corner.
    painter.translate(x, PrintedMarkTop(bottom, size));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    QPolygon polygon;
    if (outOfRange) {
        for (MarkPoint p : CrossMark(size))
            polygon << QPoint(p.x, p.y);
        painter.drawPolygon(polygon);
        painter.restore();
        return;
    }
    const WarningMark sign = WarningSign(size);
    for (MarkPoint p : sign.triangle)
        polygon << QPoint(p.x, p.y);
    painter.setPen(QPen(Qt::black, sign.outlineWidth));
    painter.setBrush(Qt::white);
    painter.drawPolygon(polygon);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    QPolygon bar;
    for (MarkPoint p : sign.bar)
        bar << QPoint(p.x, p.y);
    painter.drawPolygon(bar);
    // The dot is centred horizontally on the mark's width.
    painter.drawEllipse(size / 2 - sign.dotSize / 2, sign.dotTop, sign.dotSize, sign.dotSize);
    painter.restore();
}

void DrawMarks(const CellDraw& draw, cmcCellCapsule& capsule, int textEnd)
{
    const CellPaintTarget& target = draw.target;
    // Without an image list there are no marks, on paper as on screen.
    if (!target.images || !(capsule.flags & CapsuleFlag::Marks))
        return;
    const bool outOfRange = capsule.flags & CapsuleFlag::OutOfRange;
    const QRect& r = draw.rect;
    if (target.printing) {
        // A 40-pixel-high printed row gets a 20-pixel mark.
        const int size = r.height() / PrintedMarkDivisor;
        const int x = MarkLeft(capsule.markPosition, draw.content->look.hAlign, r.left(), r.right(), size, textEnd);
        DrawPrintedMark(*target.painter, outOfRange, x, r.bottom(), size);
    } else {
        const int index = outOfRange ? OutOfRangeImage : MismatchImage;
        // A list too short for the mark's image draws nothing.
        if (index < target.images->size()) {
            const QIcon& icon = (*target.images)[index];
            const QSize size = icon.availableSizes().value(0, QSize(DefaultImageSize, DefaultImageSize));
            const MarkBox box = ScreenMarkBox(capsule.markPosition, draw.content->look.hAlign, r.left(), r.top(),
                                              r.right(), r.bottom(), size.width(), textEnd);
            if (box.size > 0)
                target.painter->drawPixmap(QRect(box.x, box.y, box.size, box.size), icon.pixmap(size));
        }
    }
    capsule.flags &= static_cast<std::uint8_t>(~CapsuleFlag::Marks);
}

void DrawContent(CellDraw& draw)
{
    cmcCellObj& cell = *draw.content;
    const cmcFont* own = cell.Font();
    const cmcFont font = own ? *own : cmcFont{};
    // A highlighted background forces the highlight text colour before the handler runs, which is
    // why the background is filled first.
    draw.fontColor = draw.background == ColorHighlight ? ColorHighlightText : font.color;
    std::string text = cell.displayText;
    cmcCellCapsule capsule;
    std::optional<SegmentTextRequest> segments;
    const bool bound = cell.cell != CellNone;
    if (bound) {
        // A bound cell with empty text is handed over as a single space.
        if (text.empty())
            text.push_back(' ');
        CellCanvas canvas{draw.fontColor, std::nullopt};
        // The capsule's rectangle ends one past the last pixel, as popups placed next to it expect.
        const CellRect cellRect{draw.rect.left(), draw.rect.top(), draw.rect.right() + 1, draw.rect.bottom() + 1};
        capsule.cell = &cell;
        capsule.canvas = &canvas;
        capsule.rect = &cellRect;
        capsule.text = text;
        capsule.flags = static_cast<std::uint8_t>((draw.selected ? CapsuleFlag::Focused : 0) |
                                                  (draw.target.printing ? CapsuleFlag::Printing : 0));
        // The handler may rewrite the text, change the font colour or request segment text through
        // the canvas.
        draw.sheet.HandlePaint(capsule);
        text = capsule.text;
        draw.fontColor = canvas.fontColor;
        segments = std::move(canvas.segments);
    }
    // A radio text is drawn in the segment font instead of its text.
    int textEnd = draw.rect.right();
    // With segment text, textEnd stays at the rectangle's right edge, so marks are placed against
    // it.
    if (segments) {
        const CellLook& look = cell.look;
        const GridRect box = SegmentTextBox(ToGridRect(draw.rect), look.topLine, look.bottomLine, draw.target.scale);
        DrawSegmentText(*draw.target.painter, *segments, ToQRect(box), TextPen(draw), draw.target.scale);
    } else {
        // The cell text is CP1252 bytes and is converted before it is measured and drawn.
        textEnd = DrawText(draw, draw.target.fonts->Get(font), FromCp1252(text));
    }
    if (bound)
        DrawMarks(draw, capsule, textEnd);
}

} // namespace

void PaintCell(CellPaintTarget& target, CellPaintSheet& sheet, GridCell cell, QRect rect)
{
    const GridGeometry& geometry = *target.geometry;
    // Sheets that are still building, and columns or rows of zero size, draw nothing.
    if (!sheet.CellsReady() || geometry.cols.Size(cell.col) < 1 || geometry.rows.Size(cell.row) < 1)
        return;
    QPainter& painter = *target.painter;
    // The brush is put back at the end, so the painter leaves each cell with the brush it arrived
    // with.
    const QBrush brush = painter.brush();
    const GridCell next{cell.col + 1, cell.row};
    const bool hasNext = next.col < geometry.cols.Count();
    // A right line is drawn only when no next column is joined to this cell.
    const bool rightAllowed = !hasNext || !JoinedToLeft(sheet, next);

    CellDraw draw{target, sheet, cell, rect, nullptr};
    draw.content = &sheet.CellAt(cell);
    const GridCell first = Join(draw);
    draw.selected = DrawnSelected(draw);
    draw.content = &sheet.CellAt(first);
    FillBackground(draw);
    DrawLines(draw, rightAllowed);
    DrawContent(draw);

    painter.setBrush(brush);
    // The next cell is tied to this one and shares its selection, so it is drawn again to match.
    if (hasNext && sheet.CellAt(next).look.tiedLeft)
        sheet.RepaintTied(next);
}

HighlightColors PaletteHighlights(const QPalette& palette)
{
    // Palette colours are reduced to plain RGB before the highlight colours are derived from them.
    const auto rgb = [](const QColor& c) { return RgbColor(c.red(), c.green(), c.blue()); };
    return DeriveHighlightColors(rgb(CellColorToQColor(ColorWindow, palette)),
                                 rgb(CellColorToQColor(ColorWindowText, palette)));
}

CellPaintTarget ScreenTarget(QPainter& painter, const cuiGrid& grid, CellFontCache& fonts)
{
    // Defaults stay for everything not set here: scale 1, not printing, and no image list, so
    // marks need images set by the caller.
    CellPaintTarget target;
    target.painter = &painter;
    target.geometry = &grid.Geometry();
    target.fonts = &fonts;
    target.palette = grid.palette();
    target.gridFocused = grid.hasFocus();
    target.focusedRow = grid.Row();
    target.highlight = PaletteHighlights(target.palette);
    return target;
}
