#pragma once
// The warning for data whose lists could not all be read: which lists now hold the program's
// default contents instead, in the words of the language overlay. The GUI shows it in a message
// box, the command-line tool on its error stream.
#include <string>

#include "model/ImagePacking.h"

// Empty when the report is complete.
std::string UnreadListsMessage(const UnpackReport& report);
