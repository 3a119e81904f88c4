#pragma once
// The overlay of a full bank sheet for the benchmark and the demo: a title, a heading row, ten
// more rows above the channel loop and 35 columns, the channel cells bound to the bank's
// channels through counter 0.
#include <string>
#include <vector>

constexpr int BankSheetCols = 35;

class BankSheetOverlay {
public:
    BankSheetOverlay();
    // The lines as the overlay store takes them, ending with "#End_Of_Ovl".
    const char* const* Lines() const { return pointers_.data(); }

private:
    std::vector<std::string> lines_;
    std::vector<const char*> pointers_;
};
