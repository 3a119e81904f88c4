#pragma once
// The pages shown before, newest first, with the focused cell and the scroll position each was
// left at, so that a page opened again starts where the user left it.
#include <list>
#include <optional>
#include <string>

struct SheetPosition {
    std::string name; // the sheet name
    int col = 0;
    int row = 0;
    int leftCol = 0;
    int topRow = 0;
};

class SheetHistory {
public:
    // Puts the entry first; an older entry of the same sheet goes.
    void Remember(const SheetPosition& position);
    std::optional<SheetPosition> Find(const std::string& name) const;
    // The page left last; nothing when none was.
    std::optional<SheetPosition> Newest() const;

private:
    std::list<SheetPosition> entries_;
};
