#pragma once
// Enter on a digit set: the flag-bits popup at the cell, one check box per digit. The new value
// comes back as a popup result whose chosen cell is `CL_FBits` with the value as its argument,
// so a digit set value takes it with `CL_FBits` as its item cell.
#include <cstdint>
#include <string>

struct CellRequest;

// `digits`: one character per digit, the one in the highest bit first. Returns the handler
// result; without the popup service the user is told and nothing opens.
int OpenFlagBitsPopup(CellRequest& request, const std::string& digits, std::int32_t value);
