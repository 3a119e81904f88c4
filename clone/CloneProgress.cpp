/*
 * Converts bytes moved into filled cells; 500 of 1000 gives 16.
 */
#include "clone/CloneProgress.h"

int ProgressFilledCells(long long transferred, long long total)
{
    return total == 0 ? 0 : static_cast<int>(transferred * (ProgressCells + 1) / total);
}
