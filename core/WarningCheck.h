#pragma once
// The check behind the tree's warning marks and the error count of a clone write: the cells of
// "GI_WarningCheckList" and every bank's channel check, run as queries. Each check cell names
// the page it belongs to; a cell that reports a value out of range lists its page as an error,
// one that reports a setting at odds with another as a warning.
#include <string>
#include <vector>

class cmcGTex;

struct WarningMarks {
    std::vector<std::string> errors;   // pages, the second mark
    std::vector<std::string> warnings; // pages, the first mark
    int ErrorCount() const { return static_cast<int>(errors.size()); }
    int WarningCount() const { return static_cast<int>(warnings.size()); }
};

// Runs every check through the cell handler. A bank check works on its own bank, never on the
// bank of the page that happens to be showing.
WarningMarks RunWarningCheck(cmcGTex& store, int modelType);
