/*
 * Tracks the bank and row the channel window shows. ShowBank and SelectRow take the bank page's
 * choices, and Next and Previous step within bounds read from the image. Each reports whether
 * anything changed.
 */
#include "core/MchWindowSteps.h"

#include <utility>

#include "model/BankQueries.h"

bool MchWindowSteps::ShowBank(const std::uint8_t* image, int bank)
{
    if (bank == bank_)
        return false;
    bank_ = bank;
    // The row jumps to the bank's first channel as the image gives it.
    row_ = BankFirst(image, bank);
    return true;
}

bool MchWindowSteps::SelectRow(int row)
{
    if (row == row_)
        return false;
    row_ = row;
    return true;
}

void MchWindowSteps::Reset()
{
    bank_ = 0;
    row_ = 0;
}

// The new-channel row is the last one reached; an empty bank has only that row.
bool MchWindowSteps::Next(const std::uint8_t* image)
{
    if (row_ >= BankFirst(image, bank_) + BankSize(image, bank_))
        return false;
    ++row_;
    return true;
}

bool MchWindowSteps::Previous(const std::uint8_t* image)
{
    if (row_ <= BankFirst(image, bank_))
        return false;
    --row_;
    return true;
}

// Hands out the sum of kept steps and zeroes it, so each kept step is taken once.
int MchWindowSteps::TakePending() { return std::exchange(pending_, 0); }
