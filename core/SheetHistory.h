#pragma once
// The pages shown before, newest first, with the focused cell and the scroll position each was
// left at, so that a page opened again starts where the user left it. A page is known by its
// descriptor: the banks share one sheet, and each keeps its own place.
#include <list>
#include <optional>
#include <string>

struct SheetPosition {
    std::string descriptor; // the page's sheet descriptor
    int col = 0;
    int row = 0;
    int leftCol = 0;
    int topRow = 0;
};

class SheetHistory {
public:
    // Puts the entry first; an older entry of the same page goes.
    void Remember(const SheetPosition& position);
    std::optional<SheetPosition> Find(const std::string& descriptor) const;
    // The page left last; nothing when none was.
    std::optional<SheetPosition> Newest() const;

private:
    std::list<SheetPosition> entries_;
};
