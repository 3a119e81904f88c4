#pragma once
// Result codes of reading and writing clone files. The controller passes them on as plain
// integers and shows them with ShowFileError, so the values are fixed.
#include <string>

namespace icf {
enum Result : int {
    Ok = 0,
    FileOpen = 1,       // the file cannot be opened
    FileAccess = 2,     // a write failed while saving
    ModelDiffers = 3,   // the file is for another model
    ExtraDiffers = 4,   // the file is for another variant of the model
    MapRevision = 5,    // the memory map revision of the file is refused
    Format = 6,         // a bad first line or a bad data line
    Coverage = 7,       // addresses that should be in the file are missing
    Data = 8,           // an address outside the image or outside the expected ranges
    Newer = 9,          // the data is newer than this program (the controller's own check)
};
} // namespace icf

// The message of a clone file result: the overlay's headline and the line of its code; empty
// for 0 and for values that are no code.
std::string FileErrorText(int result);
// Shows FileErrorText.
void ShowFileError(int result);
