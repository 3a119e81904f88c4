#pragma once
// A rectangle on a page in device pixels. Right and bottom are edges, not last pixels: a band
// of width w starting at left ends at left + w.
struct PageRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const PageRect&) const = default;
};
