#pragma once
// The arithmetic of the print preview window: the page bitmap's size, the window's size and
// place, page numbers typed or stepped to, the characters the page number box takes, and the
// font sizes the Setting dialog offers.
#include <string>

struct PreviewSize {
    int width = 0;
    int height = 0;
    bool operator==(const PreviewSize&) const = default;
};

// A page of pageWidth x pageHeight printer pixels at printerDpi, in screen pixels.
PreviewSize PageBitmapSize(int screenPpi, int pageWidth, int pageHeight, int printerDpi);

// The window around the bitmap with its bars and a border, no larger than the work area.
PreviewSize PreviewWindowSize(PreviewSize bitmap, int barsHeight, PreviewSize workArea);

// The offset of the window inside the work area: centred, never before its corner.
PreviewSize PreviewWindowOffset(PreviewSize window, PreviewSize workArea);

// A page number held inside 0 ... lastPage.
int ClampPage(int page, int lastPage);

// The page a typed number (1-based, blanks around it, read as far as it is a number) asks for.
int TypedPage(const std::string& text, int lastPage);

// Whether the page number box takes a typed character: backspace, "!" to "(", "." and digits.
bool PageBoxTakes(char c);

// The print font sizes of the Setting dialog: its items in order, from the smallest size.
constexpr int SmallestPrintFont = 8;
constexpr int LargestPrintFont = 12;
constexpr int PrintFontItems = LargestPrintFont - SmallestPrintFont + 1;
int PrintFontOfItem(int item);
int ItemOfPrintFont(int points);
