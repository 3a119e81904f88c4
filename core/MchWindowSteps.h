#pragma once
// Which channel the memory channel window shows: the bank page's bank and focused row as they
// reach it, and its own Next and Prev buttons, which move within the bank up to the
// new-channel row after its last channel. Steps made while no bank page is open are kept, so
// that the next bank page starts that many rows further down.
#include <cstdint>

class MchWindowSteps {
public:
    MchWindowSteps(int bank, int row) : bank_(bank), row_(row) {}

    int Bank() const { return bank_; }
    int Row() const { return row_; }

    // Another bank starts at its first channel; true when the bank changed.
    bool ShowBank(const std::uint8_t* image, int bank);
    // True when the row changed.
    bool SelectRow(int row);
    // A new document: bank 0, row 0.
    void Reset();

    // The button steps; true when the row moved (only then does the bank page move with it).
    bool Next(const std::uint8_t* image);
    bool Previous(const std::uint8_t* image);

    // A step no bank page took.
    void KeepStep(int step) { pending_ += step; }
    // The steps kept so far, which are then forgotten.
    int TakePending();

private:
    int bank_;
    int row_;
    int pending_ = 0;
};
