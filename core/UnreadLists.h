#pragma once
// The warning for data whose lists could not all be read: which lists now hold the program's
// default contents instead, in the words of the language overlay, shown through the host's
// message routine (the GUI's message box, the command-line tool's error stream).
#include <string>

#include "model/ImagePacking.h"

// Empty when the report is complete.
std::string UnreadListsMessage(const UnpackReport& report);
// Shows UnreadListsMessage as a warning; nothing when the report is complete.
void ShowUnreadLists(const UnpackReport& report);
