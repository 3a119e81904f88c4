/*
 * Prints one sheet. PrintSheet builds a PrintedSheet on the job's device, cuts its grid into
 * column and row bands that fit the frame's inner rectangle, and visits the tiles row band by row
 * band. For each tile FitTile shrinks the font until the tile fits; then PrintPage draws frame and
 * tile on the printer, or the page is recorded in screen pixels for the preview, or only counted.
 * ReadPrintTexts supplies the frame texts, and PageFrameOn lays out and draws the frame.
 */
#include "print/ui/PrintSheet.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cstdlib>

#include "base/ProgramVersion.h"
#include "overlay/cmcGTex.h"
#include "platform/ui/Cp1252.h"
#include "print/PageTable.h"

namespace {

QRect ToQRect(const PageRect& rect)
{
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

// The tile of the bands, the font shrunk (and the sheet rebuilt) up to MaxShrinks times until it fits.
TileLayout FitTile(PrintedSheet& sheet, int& fontHeight, const PageRect& inner, PageBand cols, PageBand rows)
{
    TileLayout tile = LayOutTile(sheet.Grid(), inner, cols, rows);
    // At most MaxShrinks rounds; a tile that still does not fit is used as it is. Each round
    // rebuilds the sheet, so fontHeight and the sheet's grid stay changed for every later tile.
    for (int shrink = 0; shrink < MaxShrinks && !TileFits(tile.extent, inner); ++shrink) {
        fontHeight = ShrunkFontHeight(fontHeight, tile.extent, inner);
        sheet.Rebuild(fontHeight);
        tile = LayOutTile(sheet.Grid(), inner, cols, rows);
    }
    return tile;
}

void PrintPage(PrintJob& job, PrintedSheet& sheet, int textHeight, PageBand cols, PageBand rows)
{
    // The first page uses the page the printer opened with the document; each later one asks for a
    // new page first.
    if (job.pagePrinted)
        job.printer->newPage();
    const PageFrameLayout frame = PageFrameOn(job.painter, sheet, job.texts, job.margins, textHeight);
    const PagedGrid grid = sheet.Grid();
    // The tile is laid out again on the grid of the current build, which FitTile may have rebuilt.
    sheet.DrawTile(*job.painter, grid, LayOutTile(grid, frame.inner, cols, rows));
    job.pagePrinted = true;
}

} // namespace

PrintTexts ReadPrintTexts(cmcGTex& store)
{
    PrintTexts texts;
    texts.appTitle = store.Line("GI_Sys_AppTitle");
    texts.revision = WithProgramVersion(store.Line("GI_Sys_Rev"));
    texts.maker = store.Line("GI_Sys_Maker");
    texts.framePoints = std::atoi(store.Line("GI_Sys_Printer_FrameFont").c_str());
    texts.margins = ParseMarginNumbers(store.Line("GI_Sys_Printer_Margins"));
    return texts;
}

PageFrameLayout PageFrameOn(QPainter* painter, PrintedSheet& sheet, const PrintTexts& texts, const PageRect& margins,
                            int textHeight)
{
    const PageFrameLayout frame = LayoutPageFrame(margins, textHeight);
    if (!painter)
        return frame;
    QFont font = sheet.Font();
    // A pixel size must be positive, so a zero or negative height becomes 1.
    font.setPixelSize(std::max(textHeight, 1));
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    // Measured on the painter's device, so text widths match the printer's resolution.
    const QFontMetrics metrics(font, painter->device());
    painter->save();
    painter->setFont(font);
    painter->setPen(Qt::black);
    const int baseline = margins.top + metrics.ascent();
    painter->drawText(margins.left, baseline, FromCp1252(sheet.Sheet().Title()));
    const QString program = FromCp1252(texts.appTitle + " " + texts.revision);
    // Right-aligned texts end one pixel inside margins.right.
    painter->drawText(margins.right - 1 - metrics.horizontalAdvance(program), baseline, program);
    const QString maker = FromCp1252(texts.maker);
    painter->drawText(margins.right - 1 - metrics.horizontalAdvance(maker), frame.footerTop + metrics.ascent(), maker);
    painter->fillRect(ToQRect(frame.topBar), Qt::black);
    painter->fillRect(ToQRect(frame.bottomBar), Qt::black);
    painter->restore();
    return frame;
}

int PrintSheet(PrintJob& job, const std::string& descriptor, PageOutput output)
{
    PrintedSheet sheet(job.owner, job.makeSheet, descriptor, job.device, job.fontPoints);
    int fontHeight = sheet.FontHeight();
    // The frame text needs a positive pixel height, so any sign of the computed height is dropped.
    const int textHeight = std::abs(PrintFontHeight(job.texts.framePoints, job.device.dpi));
    const PageRect inner = LayoutPageFrame(job.margins, textHeight).inner;
    const PagedGrid grid = sheet.Grid();
    const auto colBands = ColumnBands(grid, inner.Width(), [&](int col) { return sheet.BreakBefore(col); });
    const auto rowBands = RowBands(grid, inner.Height());
    const int screenPpi = ScreenPpi();
    int pages = 0;
    for (const PageBand& rows : rowBands)
        for (const PageBand& cols : colBands) {
            // Checked before every tile, so a cancel stops at the next page and returns the pages
            // done so far; a sheet that is not printable returns the count so far, 0 at the first
            // tile.
            if (job.cancel || !sheet.Sheet().Printable())
                return pages;
            const TileLayout tile = FitTile(sheet, fontHeight, inner, cols, rows);
            if (output == PageOutput::Print)
                PrintPage(job, sheet, textHeight, cols, rows);
            else if (output == PageOutput::Record)
                job.pages->Record({descriptor, ToScreen(job.margins, screenPpi, job.device.dpi),
                                   ToScreen(tile.extent, screenPpi, job.device.dpi), cols, rows});
            ++pages;
        }
    return pages;
}
