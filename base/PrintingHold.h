#pragma once
// The global printing flag: while a print job, a popup list or an editor window is open, the
// help pane does not follow the focused cell. Several of them may be open at once (a follow-up
// list opens while the first one is still going away), so each holds the flag for as long as
// it lives and the flag clears only when the last holder lets go.
class PrintingHold {
public:
    PrintingHold();
    ~PrintingHold();
    PrintingHold(const PrintingHold&) = delete;
    PrintingHold& operator=(const PrintingHold&) = delete;

    // Whether any holder is alive.
    static bool Held();
};
