#pragma once
// The preview's list of pages, one entry per printed page in job order, filled while the
// printer paginates. The counting pass announces how many pages to expect and the recording
// pass appends them; the two are compared instead of trusting the count to size a table.
#include <string>
#include <vector>

#include "print/PageBands.h"
#include "print/PageRect.h"

struct PreviewPage {
    std::string sheet;  // the descriptor of the sheet the page belongs to
    PageRect margins;   // screen pixels
    PageRect tile;      // as measured on the printer, in screen pixels
    PageBand cols;      // first non-fixed column and count
    PageBand rows;
};

// A printer coordinate in screen pixels.
int ToScreen(int printerPixels, int screenPpi, int printerDpi);
PageRect ToScreen(const PageRect& rect, int screenPpi, int printerDpi);

class PageTable {
public:
    // Starts a new table that expects `counted` pages.
    void Begin(int counted);
    void Record(PreviewPage page) { pages_.push_back(std::move(page)); }

    int Counted() const { return counted_; }
    int Size() const { return static_cast<int>(pages_.size()); }
    bool Empty() const { return pages_.empty(); }
    // Whether the recording pass made as many pages as the counting pass expected.
    bool Complete() const { return Size() == counted_; }
    const PreviewPage& At(int page) const { return pages_.at(static_cast<std::size_t>(page)); }
    // The sheets of the pages, each once, in page order.
    std::vector<std::string> Sheets() const;

private:
    int counted_ = 0;
    std::vector<PreviewPage> pages_;
};
