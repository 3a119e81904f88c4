#pragma once
// Cuts a sheet into pages and prints them, records them for the preview, or only counts them.
// Each page carries a frame: the sheet's title and the program's title and revision at the
// top, the maker line at the bottom, each set off from the sheet by a black bar.
#include <string>

#include "print/PageFrame.h"
#include "print/PageRect.h"
#include "print/ui/PrintedSheet.h"

class PageTable;
class QPainter;
class QPrinter;
class cmcGTex;

// The overlay texts and numbers of printed pages, read once per job.
struct PrintTexts {
    std::string appTitle;
    std::string revision;
    std::string maker;
    int framePoints = 0;
    MarginNumbers margins{};
};

PrintTexts ReadPrintTexts(cmcGTex& store);

// Lays out the frame in the margins; with a painter it also draws it, in the sheet's font at
// `textHeight` pixels, plain and black.
PageFrameLayout PageFrameOn(QPainter* painter, PrintedSheet& sheet, const PrintTexts& texts, const PageRect& margins,
                            int textHeight);

enum class PageOutput { Count, Record, Print };

// One job on one printer.
struct PrintJob {
    QWidget* owner = nullptr;       // parent of the hidden sheet hosts
    SheetFactory makeSheet;
    PrintTexts texts;
    QPrinter* printer = nullptr;
    PageDevice device;              // the printer as a page device
    PageRect margins;               // printer pixels
    int fontPoints = 0;             // the print font size
    QPainter* painter = nullptr;    // on the printer, while a document is open
    PageTable* pages = nullptr;     // where pages are recorded
    bool pagePrinted = false;       // a later page starts a new one
    bool cancel = false;
};

// The number of pages the sheet gives (0 when it is not printable); prints, records or only
// counts them. Stops early once the job is cancelled.
int PrintSheet(PrintJob& job, const std::string& descriptor, PageOutput output);
